#pragma once

#include <QStringList>

namespace olbrask::bench {

// One job of the driver: its arguments after the job's name; returns the exit code.
using Job = int (*)(const QStringList& arguments);

int startup(const QStringList& arguments);
int assemble(const QStringList& arguments);
int generate(const QStringList& arguments);
int s1s9(const QStringList& arguments);
int s1s9Texte(const QStringList& arguments);
int operation(const QStringList& arguments);
int disassemble(const QStringList& arguments);
int generateHex(const QStringList& arguments);

} // namespace olbrask::bench
