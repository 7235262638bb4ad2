/*
 * Opens layouts by name and remembers the first thing one lacked, so that a fatal stop can give
 * the reason. Each open clears that memory, so cannotGoOnWithout has to follow the failed open
 * with no other in between.
 */
#include "Classes/ui/GReaderUtils.hpp"

#include <stdexcept>

#include "engine/base/Log.hpp"
#include "engine/base/Text.hpp"
#include "engine/layout/LayoutReader.hpp"

namespace korvani {
namespace {

std::string describe(const std::source_location& where) {
    // Keeps the last part of the path up to its first dot: "a/b/Seat.cpp" becomes
    // "jni/../../Classes/Seat".
    const std::string_view fileName = engine::split(where.file_name(), '/').back();
    const std::string source = "jni/../../Classes/" + std::string(engine::split(fileName, '.').front());
    return engine::format("%s function:%s line:%d", source.c_str(), where.function_name(),
                          static_cast<int>(where.line()));
}

/// The first thing that the last layout opened lacked, if anything.
std::string& firstFault() {
    static std::string fault;
    return fault;
}

}  // namespace

engine::Node* GReaderUtils::openNode(const std::string& name) {
    firstFault().clear();
    return engine::layout::open(name, [&name](std::string_view member, const std::source_location& where) {
        const std::string fault = name + ".xml has no fitting \"" + std::string(member) + "\"";
        // Later faults are logged too, but the first one stays as the reason.
        if (firstFault().empty())
            firstFault() = fault;
        engine::log::error(describe(where) + " (" + fault + ")");
    });
}

void GReaderUtils::cannotGoOnWithout(const std::string& name) {
    // With no fault recorded, the message simply ends after the file name.
    const std::string reason = firstFault().empty() ? "" : ": " + firstFault();
    throw std::runtime_error("cannot go on without the layout " + name + ".xml" + reason);
}

}  // namespace korvani
