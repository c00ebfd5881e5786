// The base configuration record: an integer id (`sid`) and a spare id (`uid`), copied field for
// field by copyWithZone. Chapter and theme records derive from it.
#pragma once

#include <string>

#include "framework/base/Ref.h"

class Sample : public fw::Ref {
public:
    bool init() { return true; }

    int getSid() const { return sid; }
    void setSid(int value) { sid = value; }
    int getUid() const { return uid; }
    void setUid(int value) { uid = value; }

    // "<ClassName> [sid=..],[uid=..]", for logs and test failures.
    virtual std::string toString() const;
    // Copies this record's configuration into `target`, or into a new autoreleased record of this
    // record's class when `target` is none or of another class; answers the record written.
    virtual Sample* copyWithZone(Sample* target) const;

protected:
    // `target` when it is a T, else a new autoreleased T.
    template <class T>
    static T* copyTargetOf(Sample* target) {
        if (T* same = dynamic_cast<T*>(target)) return same;
        return fw::create<T>();
    }

private:
    int sid = -1;
    int uid = 0;
};
