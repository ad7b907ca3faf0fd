#pragma once

#include <QFile>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include "base/files.h"

// A stand-in for the programs that the editor starts.

namespace telvo {

/// A program that writes how many arguments it got, and the first, into a file beside itself.
inline constexpr char kRecorder[] =
    "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" >\"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n";

/// Waits until the recorder at `program` has run.
inline QString RecordedArguments(const QString& program) {
    const QString path = program + ".args";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }, 30000));
    return QString::fromUtf8(AsText(ReadFileIfPresent(path)));
}

}  // namespace telvo
