#include "tests/hostile/Target.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvani::hostile {
namespace {

/// The number in "listening on ws://127.0.0.1:PORT/".
int portIn(const std::string& line) {
    const std::size_t colon = line.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
}

}  // namespace

Target::Target(const std::string& program, const std::string& settings, long files) {
    std::vector<std::string> arguments{program, "--port", "0"};
    if (!settings.empty()) {
        std::string name = std::filesystem::temp_directory_path() / "korvani-hostile-XXXXXX";
        const int descriptor = mkstemp(name.data());
        settingsFile_ = name;
        std::ofstream(settingsFile_) << settings;
        close(descriptor);
        arguments.insert(arguments.end(), {"--config", settingsFile_});
    }

    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("cannot start " + program);
    process_ = fork();
    if (process_ == 0) {
        const rlimit limit{static_cast<rlim_t>(files), static_cast<rlim_t>(files)};
        setrlimit(RLIMIT_NOFILE, &limit);
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(output[1]);
    FILE* said = fdopen(output[0], "r");
    char line[256] = {};
    if (said && std::fgets(line, sizeof line, said))
        port_ = portIn(line);
    if (said)
        std::fclose(said);
    if (port_ == 0)
        throw std::runtime_error(program + " did not start");
}

Target::~Target() {
    if (process_ > 0) {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
    }
    if (!settingsFile_.empty())
        std::remove(settingsFile_.c_str());
}

double Target::processorSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(process_) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());

    // The fields after the name, which may hold spaces, from the third on.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14)
            ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace korvani::hostile
