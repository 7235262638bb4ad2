/*
 * Turns literal server frames into calls on the real client and compares the events they raise,
 * written out as text, with what a row expects. A frame goes in through the scripted server, the
 * event log gives back what it caused, and the accessors then show the state that the frame left
 * in the model. The managers are shared singletons, so the rows of one table build on each other
 * and their order matters.
 */
#pragma once

#include <gmock/gmock.h>

#include "Classes/model/GamerManager.hpp"
#include "Classes/model/TableManager.hpp"
#include "tests/support/EventLog.hpp"
#include "tests/support/ScriptedServer.hpp"

namespace korvani::test {

/// Literal frames in, events and model out.
class ProtocolTest : public testing::Test {
protected:
    struct Exchange {
        unsigned char module;
        unsigned char event;
        /// An "@" stands for the three keys of the table.
        std::string json;
        // The whole text of the log after the frame; empty means that the frame must raise
        // nothing.
        std::string raises;
    };

    void expectEach(const std::vector<Exchange>& exchanges) {
        for (auto [module, event, json, raises] : exchanges) {
            // Replaces the first "@" of the frame, so a row can use the sign once.
            if (const auto at = json.find('@'); at != std::string::npos)
                json.replace(at, 1, tableKeys());
            // Drops what seating or earlier steps have logged, so that the comparison sees this
            // frame's events alone.
            events.take();
            server.push(module, event, json);
            EXPECT_EQ(events.take(), raises) << +module << '/' << +event << ' ' << json;
        }
    }

    void expect(const Exchange& exchange) { expectEach({exchange}); }

    static GamerInfo& me() { return *GamerManager::getInstance()->me(); }
    static GamerInfo& gamer(const std::string& name) {
        return *GamerManager::getInstance()->getGamers().at(name);
    }
    static TableInfo& table() { return *TableManager::getInstance()->getCurrentTable(); }

    /// The names of the seated players, or of those of whom `holds`.
    static std::string seated(const std::function<bool(const GamerInfo&)>& holds = {}) {
        std::string names;
        for (const GamerInfo* each : table().getGamers()) {
            if (!holds || holds(*each))
                names += (names.empty() ? "" : " ") + each->getUserName();
        }
        return names;
    }

    static std::vector<Card> cards(const std::vector<int>& ids) { return {ids.begin(), ids.end()}; }

    ScriptedServer server;
    EventLog events;

private:
    // Takes the object that move 0 sends and strips its outer braces, so that `{"a":1}` becomes
    // `"a":1` and fits between the other fields of a frame.
    std::string tableKeys() const {
        const std::string object = server.move(0).json;
        return object.substr(1, object.size() - 2);
    }
};

}  // namespace korvani::test
