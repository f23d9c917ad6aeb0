#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

#include <memory>
#include <utility>

namespace bancada {

// An entry in Inclusão with the benchmarks' header: operation 901 (moves stock, makes no payables),
// supplier 000012, the given invoice number and total.
inline std::unique_ptr<compras::EntradaProdutos> entradaEmInclusao(const QString &numero, const char *total)
{
    shell::Sessao s;
    s.CodEmpresaAtual = QStringLiteral("01");
    s.UsuarioAtual = QStringLiteral("BANCADA");
    s.DataMovAtual = QStringLiteral("15/03/2026");
    compras::ParametrosEntradaProdutos p;
    compras::OperacaoEntrada op;
    op.colunas = {{QStringLiteral("CODOPER"), QStringLiteral("901")},
                  {QStringLiteral("ATUALEST"), QStringLiteral("S")},
                  {QStringLiteral("GERAPAGAR"), QStringLiteral("N")}};
    p.operacoes = {op};
    auto e = std::make_unique<compras::EntradaProdutos>(s, p, QStringLiteral("3"));
    e->PHabilitaOpcao();
    e->modoCab = shell::ModoTela::Inclusao;
    e->PCamposEnabled(compras::ParteCampos::Cabecalho);
    for (const auto &[campo, valor] :
         {std::pair{"CodOper", "901"}, std::pair{"CodFornec", "000012"},
          std::pair{"Dt_Emissao", "10/03/2026"}, std::pair{"Dt_Entrada", "15/03/2026"},
          std::pair{"TotalNf", total}, std::pair{"CCFOP", "1102/    "}})
        e->defineTexto(QString::fromLatin1(campo), QString::fromLatin1(valor));
    e->defineTexto(QStringLiteral("NumeroNf"), numero);
    return e;
}

} // namespace bancada
