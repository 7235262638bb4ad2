#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Classes/net/Module.hpp"

namespace korvani {

/// Routes all that the client sends and receives to the module of its code. Unknown codes are ignored.
class ModuleManager {
public:
    using Tracer = std::function<void(const std::string& line)>;

    static ModuleManager* getInstance();

    const Module* getModule(unsigned char code) const;

    /// `gamer` is the player whom a sign-in or account action is about.
    void exuteAction(unsigned char module, unsigned char action, const engine::ValueMap& params = {},
                     const GamerInfo* gamer = nullptr) const;
    void onEvent(unsigned char module, unsigned char event, const std::string& json) const;

    /// Tells `tracer` the module and the code of every action and event, never the content. An empty
    /// function ends that.
    void setTracer(Tracer tracer) { tracer_ = std::move(tracer); }

private:
    ModuleManager();

    template <class... Modules>
    void add();

    std::map<unsigned char, std::unique_ptr<Module>> modules_;
    Tracer tracer_;
};

}  // namespace korvani
