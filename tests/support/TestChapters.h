// Twelve chapter records for engine tests and benchmarks, stored in the chapter factory as the
// start-up read of the chapter file would store them, each with its own settings keys.
#pragma once

class ChapterData;

namespace fwtest {

// Stores chapters with sids 1..12 in ChapterDataFactory::instance (replacing earlier ones).
void addTestChapters();
// The stored record (configuration only) of one chapter.
ChapterData* testChapterRecord(int sid);

}  // namespace fwtest
