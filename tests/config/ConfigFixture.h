// The fixture of the configuration-record tests: empty factories, XML texts written as files
// into the test's data directory and read through the registry, and a simulated restart.
#pragma once

#include <fstream>
#include <string>

#include "config/ChapterDataFactory.h"
#include "config/ThemeFactory.h"
#include "config/XmlParser.h"
#include "framework/platform/SettingsStore.h"
#include "support/FrameworkTest.h"

class ConfigFixture : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ChapterDataFactory::instance->getDictionary().clear();
        ThemeFactory::instance->getDictionary().clear();
    }
    void TearDown() override {
        ChapterDataFactory::instance->getDictionary().clear();
        ThemeFactory::instance->getDictionary().clear();
        FrameworkTest::TearDown();
    }

    // Writes `xml` as a file and reads it through the registry.
    XmlParser* read(const std::string& xml, const std::string& name = "test.xml") {
        std::ofstream(dataDirectory().file(name)) << xml;
        return XmlParser::createWithFile(name);
    }

    // Closes the settings store so that the next use opens the file again.
    static void restart() { fw::SettingsStore::destroyInstance(); }
};
