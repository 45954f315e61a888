// ConvertEncoding: the conversions through libiconv, the failure table, the success variable,
// and the work buffer's growth rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/Calls.h"
#include "runtime/RuntimeApplication.h"
#include "support/EncodingConversion.h"
#include "support/EncodingLibrary.h"
#include "tests/support/Probe.h"
#include "tests/support/WindowDriver.h"

namespace {

// Exercises the encoding conversion command in three ways: directly through the runtime's call
// helpers, through the growing-buffer loop driven by a scripted converter, and as a separate
// cmdprobe process. The runtime is started once per suite before any call. Each conversion case is
// checked twice, once with the success variable passed by reference and once without it, and both
// calls must return the same bytes. The buffer test fixes how much output room each converter call
// is offered.
std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

const std::string kMarkerGbk = "最新版本：";  // narrow literals are GBK bytes
const std::string kMarkerUtf8 = Utf8(u8"最新版本：");

struct ConversionCase {
    const char* what;
    std::string input;
    const char* source;
    const char* target;
    std::string expected;
    bool succeeded;
};

class ConvertEncodingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitRuntime(); }
};

TEST_F(ConvertEncodingTest, ConvertsAllOrNothing) {
    // Growth example: 500 GBK characters are 1000 bytes. The first call is offered 1000 bytes of
    // room, and the buffer then grows by 1000 / 2 + 128 = 628 bytes, to 1628. That holds the 1500
    // UTF-8 bytes, so one growth is enough.
    const ConversionCase cases[] = {
        {"marker UTF-8 to GBK", kMarkerUtf8, "UTF-8", "GBK", kMarkerGbk, true},
        {"GBK to GBK unchanged", kMarkerGbk, "GBK", "GBK", kMarkerGbk, true},
        {"names matched as libiconv matches them", kMarkerUtf8, "utf-8", "gbk", kMarkerGbk, true},
        {"1000 GBK bytes to 1500 UTF-8 bytes: one growth", Repeat("中", 500), "GBK", "UTF-8", Repeat(Utf8(u8"中"), 500), true},
        {"suffixes are libiconv's", Utf8(u8"a©"), "UTF-8", "ASCII//TRANSLIT", "a(c)", true},
        {"//IGNORE drops what GBK cannot hold", Utf8(u8"🎉") + kMarkerUtf8 + Utf8(u8"V1.5 😀©"), "UTF-8", "GBK//IGNORE",
         kMarkerGbk + "V1.5 ", true},
        {"empty input", "", "UTF-8", "GBK", "", true},
        {"success with no output byte", "\xFF\xFE", "UTF-16", "UTF-8", "", true},
        {"input ends inside a sequence", kMarkerUtf8 + "\xE7\x89", "UTF-8", "GBK", "", false},
        {"malformed UTF-8", "ab\xC0\x80", "UTF-8", "GBK", "", false},
        {"character outside GBK at the end", Repeat("a", 20000) + Utf8(u8"©"), "UTF-8", "GBK", "", false},
        {"character outside GBK at the start", Utf8(u8"©") + Repeat(kMarkerUtf8, 100), "UTF-8", "GBK", "", false},
        {"unknown target", kMarkerUtf8, "UTF-8", "NO-SUCH-CODE", "", false},
        {"unknown source", kMarkerUtf8, "NO-SUCH-CODE", "GBK", "", false},
        {"empty source name", kMarkerUtf8, "", "GBK", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes input = Bytes::Copy(c.input);
        // 7 is neither answer, so the check below shows that the command really wrote 1 or 0.
        int32_t ok = 7;
        Bytes out = cmd::TakeBytes(cmd::CallIn(kEncodingLibrary, ConvertEncoding, input, c.source, c.target, cmd::RefLogical(ok)));
        EXPECT_EQ(out.View(), c.expected);
        EXPECT_EQ(ok, c.succeeded ? 1 : 0);
        // A non-empty result block must carry 1 in its `one` header field, the same way cmdprobe
        // builds the byte sets it passes in.
        if (!c.expected.empty()) {
            EXPECT_EQ(out.Get()->one, 1);
        }
        // Without the fourth argument the result is the same.
        Bytes again = cmd::TakeBytes(cmd::CallIn(kEncodingLibrary, ConvertEncoding, input, c.source, c.target));
        EXPECT_EQ(again.View(), c.expected);
    }
}

// A null byte-set pointer is not a crash: the result keeps the byte-set type with a null block,
// and the success variable is turned from 1 to 0.
TEST_F(ConvertEncodingTest, NullInputBlockFails) {
    int32_t ok = 1;
    ArgRecord r = cmd::CallIn(kEncodingLibrary, ConvertEncoding, ArgRecord::Bytes(nullptr), "UTF-8", "GBK", cmd::RefLogical(ok));
    EXPECT_EQ(r.type, kTypeByteSet);
    EXPECT_EQ(r.data.ptr, nullptr);
    EXPECT_EQ(ok, 0);
}

// The library's notify routine answers 0 to message 1, which carries the runtime's callback, and
// to message 6, the shutdown message. It answers -1 to message 2. The command name must also
// resolve to this library's index.
TEST(EncodingLibrary, AnswersItsMessages) {
    const LibraryDescriptor* lib = SupportLibrary(kEncodingLibrary);
    ASSERT_NE(lib->notify, nullptr);
    EXPECT_EQ(lib->notify(1, reinterpret_cast<intptr_t>(&RuntimeNotify), 0), 0);
    EXPECT_EQ(lib->notify(6, 0, 0), 0);
    EXPECT_EQ(lib->notify(2, 0, 0), -1);
    EXPECT_EQ(FindLibraryCommand("ConvertEncoding").libraryIndex, kEncodingLibrary);
}

// A converter that produces `total` bytes, as many per call as the room allows.
struct ScriptedConverter {
    // The number of bytes the step must produce in total, across all calls.
    size_t total;
    size_t written = 0;
    std::vector<size_t> rooms;  // output room offered at each call
};

// Fills the offered room with bytes where offset i holds i % 251. That pattern lets the length
// check find any byte that was lost, repeated or moved when the buffer grew. The step reports
// OutOfRoom until the total is written, then marks the input as used up.
StepOutcome ScriptedStep(void* self, const char**, size_t* inLeft, char** out, size_t* outLeft) {
    auto& c = *static_cast<ScriptedConverter*>(self);
    c.rooms.push_back(*outLeft);
    while (*outLeft && c.written < c.total) {
        *(*out)++ = static_cast<char>(c.written++ % 251);
        --*outLeft;
    }
    if (c.written < c.total) return StepOutcome::OutOfRoom;
    *inLeft = 0;
    return StepOutcome::Done;
}

// Example for input 100: the first call is offered 100 bytes and the second 178, which makes 278.
// So 278 bytes still take two calls, but 279 bytes need a third.
TEST(ConversionBuffer, GrowsByHalfTheInputPlus128ForAtMostTwelveCalls) {
    struct Case {
        size_t inputLength, outputLength;
        bool succeeded;
        size_t calls;
        size_t step;  // the room each later call is offered
    };
    // Input 100: step 178, the twelfth call ends with room for 100 + 11 * 178 = 2058 bytes.
    // Input 1: step 128, at most 1 + 11 * 128 = 1409 bytes.
    const Case cases[] = {
        {100, 100, true, 1, 178},   {100, 101, true, 2, 178},   {100, 278, true, 2, 178},
        {100, 279, true, 3, 178},   {100, 2058, true, 12, 178}, {100, 2059, false, 12, 178},
        {1, 1409, true, 12, 128},   {1, 1410, false, 12, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inputLength << " -> " << c.outputLength);
        Bytes input = Bytes::Copy(std::string(c.inputLength, 'x'));
        ScriptedConverter converter{c.outputLength, 0, {}};
        // The step and its state are handed in as a function and a pointer, so this test drives
        // the growth loop with no libiconv converter at all.
        ConversionResult r = RunGrowingConversion(input.Get(), ScriptedStep, &converter, EncodingLibraryRuntime());
        Bytes out(r.bytes);
        EXPECT_EQ(r.succeeded, c.succeeded);
        ASSERT_EQ(converter.rooms.size(), c.calls);
        // Each call after the first is offered exactly the step that the buffer grew by.
        EXPECT_EQ(converter.rooms[0], c.inputLength);
        for (size_t i = 1; i < converter.rooms.size(); ++i) EXPECT_EQ(converter.rooms[i], c.step);
        if (c.succeeded) {
            ASSERT_EQ(out.Length(), c.outputLength);
            for (size_t i = 0; i < c.outputLength; ++i) ASSERT_EQ(out.Data()[i], i % 251) << i;
        } else {
            // When a conversion fails, no partial output is kept.
            EXPECT_TRUE(out.Empty());
        }
    }
}

// r:0 is read back as 1 after a good conversion. The byte set e7 89 ends inside a UTF-8 sequence,
// so the conversion fails and writes 0. A failed conversion shows no message box.
TEST(ConvertEncodingProbe, ThroughTheCommandProbe) {
    using namespace testing_support;
    auto good = Probe({"ConvertEncoding", "b:" + ToHex(kMarkerUtf8), "t:UTF-8", "t:GBK", "r:0"});
    EXPECT_EQ(good.exitCode, 0u);
    EXPECT_EQ(good.result, ByteSetResult(kMarkerGbk));
    EXPECT_EQ(good.refs, std::vector<std::string>{"1"});
    auto bad = Probe({"ConvertEncoding", "b:e789", "t:UTF-8", "t:GBK", "r:1"});
    EXPECT_EQ(bad.result, ByteSetResult(""));
    EXPECT_EQ(bad.refs, std::vector<std::string>{"0"});
    EXPECT_TRUE(bad.boxes.empty());
}

// A fourth argument that is no variable passed by reference is taken as left out: nothing is
// written through its data word (l:1 and i:1 carry the word 1, no address).
TEST(ConvertEncodingProbe, WritesTheSuccessOnlyIntoAVariable) {
    using namespace testing_support;
    // Only r: arguments produce ref lines, so no ref line is printed here. The conversion itself
    // still succeeds for every form of the fourth argument.
    for (const char* fourth : {"l:1", "i:1", "l:0", "-"}) {
        SCOPED_TRACE(fourth);
        auto run = Probe({"ConvertEncoding", "b:" + ToHex(kMarkerUtf8), "t:UTF-8", "t:GBK", fourth});
        EXPECT_EQ(run.exitCode, 0u);
        EXPECT_EQ(run.result, ByteSetResult(kMarkerGbk));
        EXPECT_TRUE(run.refs.empty());
    }
}

}  // namespace
