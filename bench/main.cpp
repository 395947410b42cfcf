#include "BenchJob.h"
#include "disasm/TexteAffichable.h"
#include "platform/ProgramExit.h"
#include "platform/UserInterface.h"

#include <QCoreApplication>
#include <cstdio>
#include <map>

using namespace olbrask;

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::map<QString, bench::Job> jobs = {
        {QStringLiteral("startup"), &bench::startup},
        {QStringLiteral("assemble"), &bench::assemble},
        {QStringLiteral("generate"), &bench::generate},
        {QStringLiteral("s1s9"), &bench::s1s9},
        {QStringLiteral("s1s9-text"), &bench::s1s9Texte},
        {QStringLiteral("operation"), &bench::operation},
        {QStringLiteral("disassemble"), &bench::disassemble},
        {QStringLiteral("generate-hex"), &bench::generateHex},
    };
    QStringList arguments = application.arguments().mid(1);
    const auto job = arguments.isEmpty() ? jobs.end() : jobs.find(arguments.first());
    if (job == jobs.end()) {
        std::fprintf(stderr, "usage: olbrask-bench JOB [ARGUMENTS]\njobs:");
        for (const auto& [name, run] : jobs)
            std::fprintf(stderr, " %s", qPrintable(name));
        std::fprintf(stderr, "\n");
        return 2;
    }
    // Message boxes go to standard error, their control characters shown as the listing
    // shows them.
    platform::RecordingUserInterface silent(&F_TexteAffichable);
    platform::setUi(&silent);
    try {
        return job->second(arguments.mid(1));
    } catch (const platform::ProgramExit&) {
        std::fprintf(stderr, "the job ended the program\n");
        return 1;
    }
}
