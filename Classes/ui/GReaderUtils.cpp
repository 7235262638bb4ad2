#include "Classes/ui/GReaderUtils.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Text.hpp"
#include "engine/layout/LayoutReader.hpp"

namespace korvani {
namespace {

std::string describe(const std::source_location& where) {
    const std::string_view fileName = engine::split(where.file_name(), '/').back();
    const std::string source = "jni/../../Classes/" + std::string(engine::split(fileName, '.').front());
    return engine::format("%s function:%s line:%d", source.c_str(), where.function_name(),
                          static_cast<int>(where.line()));
}

}  // namespace

engine::Node* GReaderUtils::openNode(const std::string& name) {
    return engine::layout::open(name, [&name](std::string_view member, const std::source_location& where) {
        engine::log::error(describe(where) + " (" + name + " has no fitting \"" + std::string(member) +
                           "\")");
    });
}

}  // namespace korvani
