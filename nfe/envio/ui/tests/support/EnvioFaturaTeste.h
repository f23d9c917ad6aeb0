#pragma once
// The invoicing's hand-off of an NF-e as its tests play it: the invoice handed on, the contingency
// window answered, and what the invoicing kept, undid and gave back checked against the case.

#include "billing/faturamento/EnvioNota.h"
#include "billing/faturamento/tests/support/EmissoresFalsos.h"
#include "nfe/envio/ui/ContingenciaNFe.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/QuandoModal.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace teste {

// The invoice of order codPedido handed on for its NF-e (the operation's CFOP 5102).
inline faturamento::EntradaEnvioNota entradaEnvioNFe(const QString &numNf = QStringLiteral("00004567"),
                                                     const QString &serie = QStringLiteral("2"),
                                                     const QString &codPedido = QStringLiteral("00000099"))
{
    faturamento::EntradaEnvioNota e;
    e.codEmpresa = QStringLiteral("01");
    e.numNf = numNf;
    e.serie = serie;
    e.codPedido = codPedido;
    e.emiteNFe = true;
    e.cfopCabec = QStringLiteral("5102");
    return e;
}

// The contingency window, once it opens: cancelled with Esc, or DPEC chosen with its justification.
inline void respondeContingencia(bool dpec, int tentativas = 200)
{
    quandoModal(
        [dpec](QWidget *w) {
            auto *d = qobject_cast<nfe::TFContingenciaNFe *>(w);
            if (!d)
                return;
            if (!dpec) {
                QTest::keyClick(d, Qt::Key_Escape);
                return;
            }
            d->RbDpec->setChecked(true);
            d->MemoJustificativa->setPlainText(QStringLiteral("SEFAZ fora do ar desde as 10h"));
            QTest::keyClick(d, Qt::Key_F2);
        },
        tentativas);
}

// What the invoicing makes of the hand-off.
struct FaturaEsperada
{
    bool continua, desfeito, devolveNumero, lancada;
};

// FEnviaNFe of the invoice over the issuer: a situation left unknown throws its own text, else the
// result and the undoing are the case's; a failure shows the messages the road recorded.
inline void confereEnvioNaFatura(db::Conexao &cx, const faturamento::EntradaEnvioNota &e,
                                 faturamento::IEmissorNFe &emissor,
                                 const shell::MensageiroGravador &mensagens, const FaturaEsperada &esperada)
{
    faturamento::DesfazFaturamentoFalso desfaz;
    faturamento::ResultadoEnvio r;
    bool lancada = false;
    try {
        r = faturamento::FEnviaNFe(cx, e, emissor, desfaz);
    } catch (const shell::ErroNegocio &erro) {
        lancada = true;
        EXPECT_EQ(erro.texto(), faturamento::kMsgNFeSituacaoDesconhecida.arg(e.numNf));
    }
    SCOPED_TRACE(mensagens.textos().join(u'|').toStdString());
    EXPECT_EQ(lancada, esperada.lancada);
    if (!lancada) {
        EXPECT_EQ(r.continua, esperada.continua);
        EXPECT_EQ(r.desfeito, esperada.desfeito);
    }
    ASSERT_EQ(desfaz.chamadas.size(), esperada.desfeito ? 1u : 0u);
    if (esperada.desfeito) {
        EXPECT_EQ(desfaz.chamadas[0].devolveNumero, esperada.devolveNumero);
    }
}

} // namespace teste
