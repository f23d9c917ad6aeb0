#pragma once
// The user functions as a report run reads them: the rows of "select * from GRel_Funcoes", read
// once when the run opens them and looked up by the exact name (stored in upper case).

#include "reports/generator/expr/Expressao.h"

#include <vector>

namespace db {
class Conexao;
}

namespace relatorios::expr {

class FuncoesUsuarioBanco : public IFuncoesUsuario
{
public:
    explicit FuncoesUsuarioBanco(db::Conexao &conexao);
    std::optional<FuncaoUsuario> FLocaliza(const QString &nome) const override;

private:
    std::vector<std::pair<QString, FuncaoUsuario>> m_linhas;
};

} // namespace relatorios::expr
