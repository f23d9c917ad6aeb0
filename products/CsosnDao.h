#pragma once

#include "shell/db/Conexao.h"

#include <QString>

namespace produtos {

// Whether a CSOSN code (the tax situation of the simplified regime) is registered. The caller
// pads the typed code to four digits first: the code is compared exactly as passed.
class TCSOSNDao
{
public:
    explicit TCSOSNDao(db::Conexao &conexao) : m_conexao(conexao) {}

    bool FExisteCsosn(const QString &codigo) const;

private:
    db::Conexao &m_conexao;
};

} // namespace produtos
