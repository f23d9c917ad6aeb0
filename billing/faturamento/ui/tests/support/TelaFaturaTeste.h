#pragma once

// The invoicing form opened from the entry's "&Faturar" on the entry's fixture order 12 (one item of
// product 000010, 2 x 5,00), with the working session, the cash period and the receivable
// parameters the form needs; for the form's own tests and the program's steps over it.
#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/digitacao/ui/DigEmNf.h"
#include "billing/faturamento/ui/Fatura.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>

namespace teste {

class TelaFaturaTeste : public BancoEntrada
{
protected:
    void SetUp() override
    {
        aplicacao();
        BancoEntrada::SetUp();
        sessao.UFFilialAtual = S("MG");
        doCliente("00000007", "CGCCPF", S("52998224725"));
        anterior = static_cast<shell::Sessao &>(shell::globais());
        static_cast<shell::Sessao &>(shell::globais()) = sessao;
        faturamento::TFDigEmNf::pastaAtual() = pasta.path();
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(S("FDigEmNf"), S("3"));
        nivelAntes = faturamento::TFFatura::nivelAcesso();
        faturamento::TFFatura::nivelAcesso() = [this](QWidget *) { return nivelFatura; };
        faturamento::TFFatura::instala();

        exec("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES ('000010', 'OLEO', 'UN', "
             "0)");
        pedido("00000012");
        insereItemNF(*cx, chave("00000012"), S("000010"), D("2"), D("5"));
        exec("UPDATE PEDIDOI SET CODTRIBUT = '000', CFOP = '5102', QTDEUNIDPADRAO = 2, UNIDADESAIDA = 'UN'");
        parametro("PARAFAT", "TIPODOCTONF", "NF");
        parametro("PARAFAT", "TIPODOCTOPED", "PD");
        parametro("PARAFAT", "TIPONUMREC", "N");
    }
    void TearDown() override
    {
        delete faturamento::TFFatura::aberto();
        delete dig.data();
        mensagens.limpa();
        faturamento::TFFatura::nivelAcesso() = nivelAntes;
        faturamento::TFDigEmNf::abreFaturamento() = {};
        shell::PEsvaziaNiveisAcesso();
        static_cast<shell::Sessao &>(shell::globais()) = anterior;
    }
    void tecla(QWidget *alvo, int k)
    {
        QTest::keyClick(alvo, Qt::Key(k));
        QCoreApplication::processEvents();
    }
    // Order 12 consulted on the entry (F5, the number, Enter).
    void consulta()
    {
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : dig.data(), Qt::Key_F5);
        ASSERT_TRUE(dig->CodPedido->hasFocus());
        dig->CodPedido->setText(S("12"));
        tecla(dig->CodPedido, Qt::Key_Return);
        ASSERT_TRUE(dig->entrada()->PedidoSelecionado);
    }
    // The entry on order 12, "&Faturar" pressed; what the opening said, other than `esperadas`, fails
    // the test.
    faturamento::TFFatura *fatura(const QStringList &esperadas = {})
    {
        dig = new faturamento::TFDigEmNf(*cx);
        dig->show();
        QApplication::setActiveWindow(dig);
        QCoreApplication::processEvents();
        consulta();
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : dig.data(), Qt::Key_F6);
        for (const auto &m : mensagens.mensagens())
            if (!esperadas.contains(m.texto))
                ADD_FAILURE() << m.texto.toStdString();
        mensagens.limpa();
        if (faturamento::TFFatura *f = faturamento::TFFatura::aberto()) {
            EXPECT_TRUE(f->isVisible());
            QApplication::setActiveWindow(f);
            QCoreApplication::processEvents();
        }
        return faturamento::TFFatura::aberto();
    }

    shell::MensageiroGravador mensagens;
    shell::Sessao anterior;
    QPointer<faturamento::TFDigEmNf> dig;
    QString nivelFatura = S("3");
    std::function<QString(QWidget *)> nivelAntes;
};

} // namespace teste
