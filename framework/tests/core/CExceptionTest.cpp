/*
 * Checks that the specific exception kinds can be caught as CException, and that the message given
 * at construction is returned by Message() and as a C string by what().
 */
#include "framework/core/CException.h"

#include <gtest/gtest.h>

TEST(CException, KindsAreCaughtByBaseAndCarryTheirMessage)
{
    try {
        throw CEndOfFileException(QStringLiteral("read past end at 12"));
    } catch (const CException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("read past end at 12"));
        EXPECT_STREQ(e.what(), "read past end at 12");
    }
    EXPECT_THROW(throw CInvalidArgumentException(), CException);
    EXPECT_THROW(throw CFormatException(), CException);
}
