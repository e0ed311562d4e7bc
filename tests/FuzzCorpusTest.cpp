// Every input kept in a fuzz target's corpus (the seeds and whatever once
// made a target fail) runs through the same entry point in every test run;
// under make test-sanitize a fault shows as a sanitizer report.
#include "FuzzTargets.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Target {
    const char* name;
    void (*entry)(const uint8_t*, size_t);
};

void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}

class FuzzCorpus : public ::testing::TestWithParam<Target> {};

} // namespace

TEST_P(FuzzCorpus, EveryKeptInputRunsThroughItsEntryPoint)
{
    const QDir corpus(QStringLiteral(ORBISK_FUZZ_CORPUS "/") + QLatin1String(GetParam().name));
    const QStringList inputs = corpus.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_FALSE(inputs.isEmpty()) << corpus.path().toStdString();
    for (const QString& name : inputs) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        SCOPED_TRACE(name.toStdString());
        GetParam().entry(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         ::testing::Values(Target{"script-line", fuzz::scriptLine},
                                           Target{"script-reader", fuzz::scriptReader},
                                           Target{"mask-file", fuzz::maskFile},
                                           Target{"picture-file", fuzz::pictureFile}),
                         [](const ::testing::TestParamInfo<Target>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });
