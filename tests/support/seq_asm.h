#pragma once
// An assembler for the scripts of copies 3 and 4 over a SeqWorld: mnemonics
// (or opcode numbers), labels with forward references, waits, typed operands,
// spawn lists with their padded kind bytes and inline data words (records).
// The encoding of each opcode is a row of a table (opcode, name, operand
// kinds) that later instructions extend; a wrong operand count is an error.
// A text form (one instruction a line, `label:`, `;` comments) serves the
// fixtures and fuzz seeds, and a listing prints a region back.
//
// Operand kinds of a row: w word, l long, a address (a label or a number),
// r register, v w/r (a constant, or 0x8000 | register), and the specials
// C (compare: code, typed A, typed B, address), W (work calculation:
// operation, destination kind, index, typed value), S and O (spawn: kind,
// script, [dx, dy for O,] typed arguments), D (debug string: its length).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/arcade_image.h"
#include "tests/support/seq_harness.h"

namespace testing_support {

// One operand: a number, a label, or a typed value (kind, value).
struct SeqArg {
    std::int64_t value = 0;
    std::string label;
    int kind = -1;  // >= 0: a typed operand
    SeqArg(std::int64_t v) : value(v) {}  // NOLINT: numbers read as operands
    SeqArg(int v) : value(v) {}           // NOLINT
    SeqArg(const char* l) : label(l) {}   // NOLINT: labels read as operands
    SeqArg(std::string l) : label(std::move(l)) {}  // NOLINT
    static SeqArg typed(int kind, std::int64_t v) {
        SeqArg a(v);
        a.kind = kind;
        return a;
    }
};
inline SeqArg T(int kind, std::int64_t v) { return SeqArg::typed(kind, v); }

struct SeqAsmRow {
    int op;
    const char* name;
    const char* operands;
};
// The row of an opcode (by name or number) for copy 3 or 4, or null.
const SeqAsmRow* SeqAsmFind(const std::string& name);
const SeqAsmRow* SeqAsmFind(int op);
// Copy 2's row of an opcode (by name or number), or null.
const SeqAsmRow* SeqAsmFind2(const std::string& name);
const SeqAsmRow* SeqAsmFind2(int op);
// The slot of a script function by name in copy 3's or copy 4's table, or -1.
// The text form also takes "FuncCallCode <name> <argument>" and
// "FuncCallCode <name> <Ai> <Alo>".
int SeqAsmFunction(int copy, const std::string& name);

class SeqAsm {
  public:
    SeqAsm(SeqWorld& world, int copy, std::size_t offset);
    // Into an image being built (a generated data image), at its addresses.
    SeqAsm(ArcadeImage& image, int copy, std::size_t offset);

    SeqAsm& label(const std::string& name);
    // An instruction by mnemonic ("JumpCode") or number ("#8").
    SeqAsm& op(const std::string& mnemonic, std::vector<SeqArg> args = {});
    SeqAsm& wait(int frames);
    SeqAsm& end();
    // Inline data: words, longs and addresses (a record, a stray word).
    SeqAsm& word(std::uint16_t v);
    SeqAsm& lng(std::uint32_t v);
    SeqAsm& addr(const SeqArg& a);
    // The text form, appended here.
    SeqAsm& text(const std::string& source);

    // Writes the words and resolves the labels; false when anything failed
    // (errors() says what).
    bool finish();
    const std::string& errors() const { return errors_; }
    // A label's offset and arcade address (after finish for forward ones).
    std::size_t offsetOf(const std::string& name) const;
    std::uint32_t addressOf(const std::string& name) const;
    std::size_t here() const { return offset_ + 2 * words_.size(); }

  private:
    void emitArg(const SeqArg& a, bool wide);
    void fail(const std::string& why);
    std::uint32_t addressAt(std::size_t at) const;
    SeqWorld* world_ = nullptr;
    ArcadeImage* image_ = nullptr;
    int copy_;
    std::size_t offset_;
    std::vector<std::uint16_t> words_;
    struct Label {
        std::string name;
        std::size_t offset;
    };
    std::vector<Label> labels_;
    struct Fix {
        std::size_t word;
        std::string label;
    };
    std::vector<Fix> fixes_;
    std::string errors_;
};

// A listing of the copy's script words in [from, to): one instruction a line
// with its name and operands, as far as the table knows them.
std::string SeqListing(SeqWorld& world, int copy, std::size_t from, std::size_t to);

}  // namespace testing_support
