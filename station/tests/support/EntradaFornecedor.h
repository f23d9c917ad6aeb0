#pragma once

#include "shell/estoque/MvGeral.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

// The stock a station test starts from or races against: a supplier's invoice entering a grade.
namespace teste {

// A supplier entry (type "05", agent F 00000001) of `quantidade` into the ledger, as a purchase
// writes it on that day, inside `c`'s open transaction; FGrava_MvGeral's refusal reaches the caller.
inline void FEntradaFornecedor(db::Conexao &c, const QString &produto, const QString &grade,
                               const QDate &data, const Decimal &quantidade,
                               const QString &documento = QStringLiteral("NF1"),
                               const QString &empresa = QStringLiteral("01"))
{
    shell::MovimentoEstoque mv;
    mv.codEmpresa = empresa;
    mv.codProd = produto;
    mv.codGrade = grade;
    mv.dtMovimento = data.toString(QStringLiteral("dd/MM/yyyy"));
    mv.tipoAgente = QStringLiteral("F");
    mv.codigoAgente = QStringLiteral("00000001");
    mv.tipoMov = QStringLiteral("05");
    mv.documento = documento;
    mv.quantidade = quantidade;
    mv.operacao = QStringLiteral("I");
    shell::Sessao doDia;
    doDia.CodEmpresaAtual = empresa;
    doDia.DataMovAtual = mv.dtMovimento;
    shell::FGrava_MvGeral(c, doDia, mv);
}

} // namespace teste
