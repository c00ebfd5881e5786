// The attributes a record element may carry and the record's field each one fills: a text, a
// number (decimal, see StringKit::parseInt) or a list of numbers separated by ",". Reading walks
// the element's attributes once and finds each name in a hash table.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/XmlContentNode.h"
#include "profile/StringKit.h"

template <class Record>
class AttributeTable {
public:
    // Exactly one of the field pointers is set.
    struct Field {
        const char* name;
        std::string Record::*text = nullptr;
        int Record::*number = nullptr;
        std::vector<int> Record::*list = nullptr;
    };

    AttributeTable(std::initializer_list<Field> fields) {
        for (const Field& field : fields)
            _byName.emplace(field.name, field);
    }

    // Fills the fields of the attributes the element has; the others keep their values. A
    // list is appended to, empty pieces skipped.
    void read(const XmlContentNode& node, Record& record) const {
        for (const XmlContentNode::Attribute& attribute : node.getAttributes()) {
            const auto found = _byName.find(attribute.name);
            if (found != _byName.end()) apply(found->second, attribute.value, record);
        }
    }

private:
    static void apply(const Field& field, std::string_view value, Record& record) {
        if (field.text != nullptr) {
            (record.*field.text).assign(value);
        } else if (field.number != nullptr) {
            record.*field.number = StringKit::parseInt(value);
        } else {
            StringKit::setIntegerArrayFromString(record.*field.list, value, ",");
        }
    }

    std::unordered_map<std::string_view, Field> _byName;
};
