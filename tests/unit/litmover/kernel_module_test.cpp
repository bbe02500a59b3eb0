// LMKRNL.OBJ as a linker reads it: where its pieces live, and that the file
// the build wrote is these records.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "kernel.h"
#include "omf_fixtures.h"
#include "omf_reader.h"

namespace {

// The checks name segments by the one-based indexes of OMF, so the order matters: group entry 1 is
// the data segment and the public symbol's segment 2 is the code segment.
TEST(KernelModule, DataInDgroupAndThePublicRoutineInCode) {
  omftest::Module module;
  ASSERT_EQ(omftest::ReadModule(omftest::Joined(litmover::KernelModuleRecords()), module), "");
  ASSERT_EQ(module.segments.size(), 2u);
  const omftest::Segment& data = module.segments[0];
  EXPECT_EQ(data.name, "_DATA");
  EXPECT_EQ(data.className, "DATA");
  EXPECT_EQ(data.length, 4u + 255u) << "descriptor and a 255-byte buffer";
  // Mask 1Ch keeps bits 2 to 4, the combine type; 08h is type 2, public. The alignment in the top
  // three bits is left unchecked.
  EXPECT_EQ(data.attributes & 0x1C, 0x08) << "public";
  const omftest::Segment& code = module.segments[1];
  EXPECT_EQ(code.className, "CODE");
  EXPECT_EQ(code.attributes & 0x1C, 0x08) << "public";
  ASSERT_EQ(module.groups.size(), 1u);
  EXPECT_EQ(module.groups[0].name, "DGROUP");
  EXPECT_EQ(module.groups[0].segments, std::vector<int>{1});
  ASSERT_EQ(module.publics.size(), 1u);
  EXPECT_EQ(module.publics[0].name, "LITMOVERKRNL");
  EXPECT_EQ(module.publics[0].segment, 2);
  EXPECT_EQ(module.publics[0].offset, 0);
  EXPECT_TRUE(module.externals.empty());
  EXPECT_EQ(module.moduleType, 0) << "not a main module, no start address";
  // Every DGROUP offset in the code and the descriptor is relative to the group.
  for (const omftest::DataRecord& record : module.data)
    for (const omftest::Fixup& fixup : record.fixups) {
      // Method 1 takes the frame from a group index. The target method is left open: datum 1 is
      // _DATA as a segment index and DGROUP as a group index.
      EXPECT_EQ(fixup.frameMethod, 1);
      EXPECT_EQ(fixup.frameDatum, 1);
      EXPECT_EQ(fixup.targetDatum, 1);
    }
}

#ifdef LMKRNL_OBJ
TEST(KernelModule, BuildWroteTheseRecords) {
  std::ifstream file(LMKRNL_OBJ, std::ios::binary);
  ASSERT_TRUE(file) << LMKRNL_OBJ;
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(bytes == omftest::Joined(litmover::KernelModuleRecords()));
}
#endif

}  // namespace
