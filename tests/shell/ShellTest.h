// The fixture of the shell's tests: the framework fixture plus a recording desktop host, the
// game connected to it, and the custom events heard (name and operation record, in order).
#pragma once

#include <string>
#include <vector>

#include "shell/OperationResult.h"
#include "support/FrameworkTest.h"
#include "support/RecordingHost.h"

namespace fwtest {

struct HeardEvent {
    std::string name;
    // The record the event carried, read during the dispatch (operation events only).
    OperationResult record;
    bool hadRecord = false;

    bool operator==(const HeardEvent& other) const {
        return name == other.name && hadRecord == other.hadRecord &&
               record.operation == other.record.operation && record.result == other.record.result &&
               record.success == other.record.success;
    }
};

class ShellTest : public FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts recording the events of these names.
    void listen(const std::vector<std::string>& names);

    RecordingHost _host;
    std::vector<HeardEvent> _heard;
};

}  // namespace fwtest
