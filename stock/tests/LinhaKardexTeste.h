#pragma once

#include "shell/db/Conexao.h"
#include "tests/support/Valores.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace teste {

// A ledger row written straight into MVGERAL: the ledger's and its forms' tests set a product's
// history up without the writer's rules.
struct LinhaKardex
{
    const char *empresa = "01";
    const char *prod = "000001";
    const char *grade = "0000";
    const char *data = ""; // dd/MM/yyyy
    const char *tipoAgente = "";
    const char *agente = "";
    const char *tipo = "";
    const char *doc = "";
    int sequencia = 1;
    const char *quantidade = nullptr; // null in the row when not given
    const char *estoqAnt = "0";
    const char *precMedAnt = "0";
    const char *precoMedio = "0";
};

inline void insereLinhaKardex(db::Conexao &cx, const LinhaKardex &l)
{
    cx.executar(
        QStringLiteral("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, "
                       "CODIGOAGENTE, TIPOMOV, DOCUMENTO, SEQUENCIA, QUANTIDADE, ESTOQANT, PRECMEDANT, "
                       "PRECOMEDIO) VALUES (:E, :P, :G, :D, :TA, :A, :T, :DOC, :S, :Q, :EA, :PA, :PM)"),
        {{QStringLiteral("E"), QString::fromLatin1(l.empresa)},
         {QStringLiteral("P"), QString::fromLatin1(l.prod)},
         {QStringLiteral("G"), QString::fromLatin1(l.grade)},
         {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(l.data), QStringLiteral("dd/MM/yyyy"))},
         {QStringLiteral("TA"), QString::fromLatin1(l.tipoAgente)},
         {QStringLiteral("A"), QString::fromLatin1(l.agente)},
         {QStringLiteral("T"), QString::fromLatin1(l.tipo)},
         {QStringLiteral("DOC"), QString::fromLatin1(l.doc)},
         {QStringLiteral("S"), std::int64_t(l.sequencia)},
         {QStringLiteral("Q"), l.quantidade ? db::Valor(D(l.quantidade)) : db::Valor()},
         {QStringLiteral("EA"), D(l.estoqAnt)},
         {QStringLiteral("PA"), D(l.precMedAnt)},
         {QStringLiteral("PM"), D(l.precoMedio)}});
}

} // namespace teste
