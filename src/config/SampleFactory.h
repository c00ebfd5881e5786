// A container element whose children are record elements: each child is handed to the parser
// registered for its name, and every record that comes back is kept here under its sid.
#pragma once

#include <map>

#include "config/Parser.h"
#include "config/Sample.h"
#include "framework/base/RefPtr.h"

class SampleFactory : public Parser {
public:
    static constexpr const char* className = "SampleFactory";

    bool init() { return true; }
    ~SampleFactory() override;

    // Stores the record under its sid, replacing a record with the same sid.
    void setSample(Sample* record);
    // The stored record itself (shared), or none.
    Sample* getSample(int sid) const;
    // A new autoreleased copy of the stored record, or none.
    Sample* createSample(int sid) const;
    std::map<int, fw::RefPtr<Sample>>& getDictionary() { return dictionary; }
    const std::map<int, fw::RefPtr<Sample>>& getDictionary() const { return dictionary; }

    void parserAttr(XmlContentNode* node, fw::Ref* record) override {}
    // Whether a parsed record may be kept; a factory whose records must agree with each other
    // refuses the ones that do not (and says why in the log).
    virtual bool accepts(const Sample& /*record*/) const { return true; }
    void parserChild(XmlContentNode* node, fw::Ref* record) override;
    // A container yields no record of its own.
    fw::Ref* loadObj() override { return nullptr; }

private:
    std::map<int, fw::RefPtr<Sample>> dictionary;
};
