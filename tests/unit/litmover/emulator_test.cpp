// The generated function and LITMOVERKRNL run as a linked program would run
// them: both modules are placed as a linker would (the code segment two bytes
// into its paragraph, so the table's fixup matters), then called under an
// 8086 emulator with the argument pushed and a far return address below it.
#include <gtest/gtest.h>
#include <unicorn/unicorn.h>

#include "kernel.h"
#include "object_module.h"
#include "omf_fixtures.h"
#include "omf_reader.h"

namespace {

// Where the pieces go. DGROUP holds other data before the kernel's _DATA.
constexpr uint16_t kCodeFrame = 0x1000;
constexpr uint32_t kCodeBase = kCodeFrame * 16 + 2;
// A segment of the full 65,535 bytes only fits its frame at offset 0.
constexpr uint32_t kFullCodeBase = kCodeFrame * 16;
constexpr uint16_t kKernelFrame = 0x2000;
constexpr uint32_t kKernelBase = kKernelFrame * 16 + 6;
constexpr uint16_t kDgroup = 0x3000;
constexpr uint16_t kDataOffset = 0x0102;
constexpr uint32_t kDataBase = kDgroup * 16 + kDataOffset;
// BASIC's stack is in DGROUP too (SS = DS): the function reads its argument
// through DS.
constexpr uint16_t kStackSegment = kDgroup;
constexpr uint16_t kStackTop = 0x07F0;
constexpr uint16_t kReturnSegment = 0x5000, kReturnOffset = 0x0010;
constexpr uint32_t kReturn = kReturnSegment * 16 + kReturnOffset;
constexpr uint16_t kCallerEs = 0x6000, kCallerDi = 0x1357, kCallerBp = 0x2468;
constexpr uint8_t kSentinel = 0xA5;

uint16_t WordAt(const std::vector<uint8_t>& memory, uint32_t at) {
  return static_cast<uint16_t>(memory[at] | (memory[at + 1] << 8));
}

struct Linked {
  uint32_t codeBase = kCodeBase;
  std::vector<uint8_t> memory;
  uint32_t codeLength = 0, dataLength = 0;
};

// Links the generated module of these literals with LMKRNL and fills the
// rest of DGROUP's paragraphs around _DATA with a sentinel.
::testing::AssertionResult Link(const std::vector<std::string>& literals, Linked& linked,
                                uint32_t codeBase = kCodeBase) {
  linked.codeBase = codeBase;
  omftest::Module generated, kernel;
  std::string error = omftest::ReadModule(omftest::Joined(litmover::ObjectModuleRecords("PROG", literals)), generated);
  if (error.empty()) error = omftest::ReadModule(omftest::Joined(litmover::KernelModuleRecords()), kernel);
  if (!error.empty()) return ::testing::AssertionFailure() << error;
  if (kernel.segments.size() != 2 || kernel.groups.size() != 1)
    return ::testing::AssertionFailure() << "kernel has not _DATA, a code segment and DGROUP";
  const omftest::Placement generatedAt{{codeBase}, {kCodeFrame}, {}};
  const omftest::Placement kernelAt{{kDataBase, kKernelBase}, {kDgroup, kKernelFrame}, {kDgroup}};
  error = omftest::LinkModules({&generated, &kernel}, {generatedAt, kernelAt}, linked.memory);
  if (!error.empty()) return ::testing::AssertionFailure() << error;
  linked.codeLength = generated.segments[0].length;
  linked.dataLength = kernel.segments[0].length;
  for (uint32_t at = kDgroup * 16; at < kDataBase; ++at) linked.memory[at] = kSentinel;
  for (uint32_t at = kDataBase + linked.dataLength; at < kDgroup * 16 + 0x400; ++at)
    linked.memory[at] = kSentinel;
  linked.memory[kReturn] = 0xF4;  // hlt, never reached: the run stops there
  return ::testing::AssertionSuccess();
}

struct CallResult {
  uint16_t ax = 0, sp = 0, ds = 0, es = 0, di = 0, bp = 0, ss = 0, cs = 0, ip = 0;
  std::string text;
};

// Calls PROGCS(number) with the direction flag set, as a careless caller
// might leave it, and returns the registers and the text of the descriptor
// in AX. Memory carries over, as in a program that calls again.
class Machine {
 public:
  Machine(std::vector<uint8_t> memory, uint32_t codeBase) : codeBase_(codeBase), memory_(std::move(memory)) {
    EXPECT_EQ(uc_open(UC_ARCH_X86, UC_MODE_16, &uc_), UC_ERR_OK);
    EXPECT_EQ(uc_mem_map(uc_, 0, memory_.size(), UC_PROT_ALL), UC_ERR_OK);
    EXPECT_EQ(uc_mem_write(uc_, 0, memory_.data(), memory_.size()), UC_ERR_OK);
  }
  ~Machine() { uc_close(uc_); }
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  ::testing::AssertionResult Call(int16_t number, CallResult& result) {
    const auto argument = static_cast<uint16_t>(number);
    const uint16_t frame[3] = {kReturnOffset, kReturnSegment, argument};
    const uint16_t sp = kStackTop - 6;
    uc_mem_write(uc_, kStackSegment * 16u + sp, frame, sizeof frame);
    Set(UC_X86_REG_CS, kCodeFrame);
    Set(UC_X86_REG_SS, kStackSegment);
    Set(UC_X86_REG_SP, sp);
    Set(UC_X86_REG_DS, kDgroup);
    Set(UC_X86_REG_ES, kCallerEs);
    Set(UC_X86_REG_DI, kCallerDi);
    Set(UC_X86_REG_BP, kCallerBp);
    Set(UC_X86_REG_AX, 0xDEAD);
    Set(UC_X86_REG_CX, 0xBEEF);
    Set(UC_X86_REG_SI, 0xFACE);
    Set(UC_X86_REG_EFLAGS, 0x0402);  // DF set
    const uc_err run = uc_emu_start(uc_, codeBase_, kReturn, 2'000'000, 1'000'000);
    if (run != UC_ERR_OK) return ::testing::AssertionFailure() << uc_strerror(run);
    result.ax = Get(UC_X86_REG_AX);
    result.sp = Get(UC_X86_REG_SP);
    result.ss = Get(UC_X86_REG_SS);
    result.ds = Get(UC_X86_REG_DS);
    result.es = Get(UC_X86_REG_ES);
    result.di = Get(UC_X86_REG_DI);
    result.bp = Get(UC_X86_REG_BP);
    result.cs = Get(UC_X86_REG_CS);
    result.ip = Get(UC_X86_REG_IP);
    if (result.cs != kReturnSegment || result.ip != kReturnOffset)
      return ::testing::AssertionFailure() << "did not come back to the caller";
    uc_mem_read(uc_, 0, memory_.data(), memory_.size());
    const uint32_t descriptor = kDgroup * 16u + result.ax;
    const uint16_t length = WordAt(memory_, descriptor);
    const uint16_t text = WordAt(memory_, descriptor + 2);
    result.text.assign(memory_.begin() + kDgroup * 16 + text, memory_.begin() + kDgroup * 16 + text + length);
    return ::testing::AssertionSuccess();
  }

  const std::vector<uint8_t>& Memory() const { return memory_; }

 private:
  void Set(uc_x86_reg reg, uint32_t value) { uc_reg_write(uc_, reg, &value); }
  uint16_t Get(uc_x86_reg reg) {
    uint32_t value = 0;
    uc_reg_read(uc_, reg, &value);
    return static_cast<uint16_t>(value);
  }
  uc_engine* uc_ = nullptr;
  uint32_t codeBase_;
  std::vector<uint8_t> memory_;
};

// Expected text for a number: the entry, or empty when out of range.
std::string Expected(const std::vector<std::string>& literals, int16_t number) {
  const auto unsignedNumber = static_cast<uint16_t>(number);
  if (unsignedNumber == 0 || unsignedNumber > literals.size()) return {};
  return literals[unsignedNumber - 1u];
}

// Literals of 100 characters and then one that starts 10 bytes before the
// end of the first table record and runs into the second.
std::vector<std::string> Straddling() {
  std::vector<std::string> literals;
  for (int i = 0; i < 10; ++i) literals.push_back(std::string(99, static_cast<char>('A' + i)));
  literals.push_back("This literal runs across the end of the first table record.");
  literals.push_back("After");
  return literals;
}

std::vector<std::string> ManySmall() {
  std::vector<std::string> literals;
  size_t bytes = 0;
  for (int i = 1; literals.size() < 8191; ++i) {
    std::string text = "L" + std::to_string(i);
    bytes += text.size() + 1;
    literals.push_back(text);
  }
  EXPECT_LE(41 + bytes, 65535u);
  return literals;
}

TEST(Emulator, LinkedCodeAddressesTheTableAndTheKernel) {
  Linked linked;
  ASSERT_TRUE(Link({"Yes", "No", "Cancel"}, linked));
  EXPECT_EQ(WordAt(linked.memory, kCodeBase + 19), 0x002A) << "table at offset 40 of a segment 2 bytes in";
  EXPECT_EQ(WordAt(linked.memory, kCodeBase + 36), kKernelBase - kKernelFrame * 16);
  EXPECT_EQ(WordAt(linked.memory, kCodeBase + 38), kKernelFrame);
  EXPECT_EQ(linked.memory[kCodeBase + 40], 3) << "the first table record overwrites byte 40";
  EXPECT_EQ(linked.memory[kCodeBase + 55 - 1], 0) << "the trailing byte stays 0";
  // The kernel's descriptor points into its own buffer, as a DGROUP offset.
  EXPECT_EQ(WordAt(linked.memory, kDataBase), 0);
  EXPECT_EQ(WordAt(linked.memory, kDataBase + 2), kDataOffset + 4);
}

TEST(Emulator, FunctionReturnsEachLiteralOrTheEmptyText) {
  struct Case {
    const char* what;
    std::vector<std::string> literals;
    std::vector<int16_t> numbers;
    uint32_t codeBase = kCodeBase;
  };
  const std::vector<std::string> straddling = Straddling();
  const std::vector<std::string> many = ManySmall();
  const std::vector<std::string> full = omftest::LiteralsForTable(65535 - 41);
  // The last character of the last entry is the one byte of the second record.
  const std::vector<std::string> table1021 = omftest::LiteralsForTable(1021);
  const auto count = [](const std::vector<std::string>& l) { return static_cast<int16_t>(l.size()); };
  const Case cases[] = {
      {"Yes/No/Cancel", {"Yes", "No", "Cancel"}, {0, -1, 1, 2, 3, 4, -32768, 32767}},
      {"no literals", {}, {0, 1, -1, 2}},
      {"straddling", straddling, {11, 0, 1, 10, 12, 13, 11}},
      {"8191 literals", many, {count(many), 1, 4096, static_cast<int16_t>(count(many) + 1), -1}},
      {"full segment, 255 characters each", full,
       {1, count(full), static_cast<int16_t>(count(full) - 1), static_cast<int16_t>(count(full) + 1)},
       kFullCodeBase},
      {"1021-byte table", table1021, {count(table1021), 1, static_cast<int16_t>(count(table1021) + 1)}},
      {"empty entry between others", {"First", "", "Third"}, {2, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Linked linked;
    ASSERT_TRUE(Link(c.literals, linked, c.codeBase));
    Machine machine(linked.memory, linked.codeBase);
    for (int16_t number : c.numbers) {
      SCOPED_TRACE(number);
      CallResult result;
      ASSERT_TRUE(machine.Call(number, result));
      EXPECT_EQ(result.text, Expected(c.literals, number));
      EXPECT_EQ(result.ax, kDataOffset) << "AX is the descriptor's DGROUP offset";
      EXPECT_EQ(WordAt(machine.Memory(), kDataBase + 2), kDataOffset + 4);
      EXPECT_EQ(result.sp, kStackTop) << "the far return removed the argument";
      EXPECT_EQ(result.ss, kStackSegment);
      EXPECT_EQ(result.ds, kDgroup);
      EXPECT_EQ(result.es, kCallerEs);
      EXPECT_EQ(result.di, kCallerDi);
      EXPECT_EQ(result.bp, kCallerBp);
      // Nothing outside the buffer and the descriptor was written.
      const std::vector<uint8_t>& memory = machine.Memory();
      for (uint32_t at = kDgroup * 16; at < kDgroup * 16 + 0x400; ++at) {
        if (at >= kDataBase && at < kDataBase + linked.dataLength) continue;
        ASSERT_EQ(memory[at], kSentinel) << "DGROUP byte " << at - kDgroup * 16 << " overwritten";
      }
      ASSERT_TRUE(std::equal(memory.begin() + linked.codeBase,
                             memory.begin() + linked.codeBase + linked.codeLength,
                             linked.memory.begin() + linked.codeBase))
          << "the code segment changed";
    }
  }
}

}  // namespace
