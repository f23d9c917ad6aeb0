#pragma once

#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/BancoPdv.h"
#include "pdv/tests/support/GravacaoPedidosPdv.h"
#include "pdv/ui/PDVEnc.h"

#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace teste {

// The closing form "Finalizar Venda" over the database fixture `Banco` (BancoPdv or one built on
// it): the fixture's session made current, `dados` opened by abre, keys pressed on the focused
// control as the clerk presses them, the messages recorded; the session put back after.
template <class Banco> class FormEncerramentoSobre : public Banco
{
protected:
    void SetUp() override
    {
        aplicacao();
        Banco::SetUp();
        // No order layout: the closing's print asks no destination unless the test gives one.
        this->exec("DELETE FROM TABPDV");
        anterior = static_cast<shell::Sessao &>(shell::globais());
        static_cast<shell::Sessao &>(shell::globais()) = this->sessao;
    }
    void TearDown() override
    {
        form.reset();
        static_cast<shell::Sessao &>(shell::globais()) = anterior;
    }

    // The form on `dados` shown and active, at `tamanho` unless empty; its first activation may still
    // be pending (ativado).
    void abre(pdv::FechaVenda encerrar = {}, const pdv::ParametrosFormEncerramento &p = {},
              QSize tamanho = {1000, 560})
    {
        form = std::make_unique<pdv::TFPDVEnc>(*this->cx, dados, std::move(encerrar), p);
        if (tamanho.isValid())
            form->resize(tamanho);
        form->show();
        QApplication::setActiveWindow(form.get());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // The first activation runs after the form's first expose and ends on the cash field.
    bool ativado()
    {
        return QTest::qWaitFor([this] { return QApplication::focusWidget() == form->Entrada; });
    }
    void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *alvo = QApplication::focusWidget();
        if (!alvo || !form->isAncestorOf(alvo))
            alvo = form.get();
        QTest::keyClick(alvo, Qt::Key(k), m);
        QCoreApplication::processEvents();
    }
    // Typed on the focused control, without Enter.
    static void teclas(const QString &texto) { QTest::keyClicks(QApplication::focusWidget(), texto); }
    static void teclas(const char *texto) { teclas(QString::fromUtf8(texto)); }
    // Typed on the focused control, then Enter.
    void digita(const QString &texto)
    {
        teclas(texto);
        tecla(Qt::Key_Return);
    }
    void digita(const char *texto) { digita(QString::fromUtf8(texto)); }

    QWidget *aba() const { return form->PageEnc->currentWidget(); }
    QString foco() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // Every message recorded fails the test; they are dropped after.
    void semMensagens()
    {
        for (const QString &t : mensagens.textos())
            ADD_FAILURE() << t.toStdString();
        mensagens.limpa();
    }

    shell::MensageiroGravador mensagens;
    shell::Sessao anterior;
    pdv::DadosEncerramento dados;
    std::unique_ptr<pdv::TFPDVEnc> form;
};

class FormEncerramento : public FormEncerramentoSobre<BancoPdv>
{
};

// The closing form of a sale written through the closing service, over the saved-order fixture
// (GravacaoPedidosPdv): a payment tab's test makes its own rows first, then opens the sale.
class FormEncerramentoVenda : public FormEncerramentoSobre<GravacaoPedidosPdv>
{
protected:
    // A sale of branch 01 worth `total` (the item of product 000010), walk-in client, operation 002
    // (no stock, no receivables), numbered by the program, on the form with the messages cleared.
    void abreVenda(const char *total, const pdv::ItemPedido &item)
    {
        produto("000010");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC) VALUES "
             "('002', 'VENDA', '2', 'S', 'N', 'N')");
        parametro("PARAFAT", "NUMERARPDVAUTO", "S");
        parametro("PARAFAT", "TPOPPAD", "002");
        parametro("PARACAD", "USARLOG", "N");
        pdv::PGaranteNPDV(*cx, S("01"));
        dados.chave.codEmpresa = S("01");
        dados.totalGeral = dados.totalVenda = D(total);
        dados.codCliente = S("00000000");
        pdv::CabecalhoPedido &h = dados.pedido.cabecalho;
        h.codCliente = S("00000000");
        h.codOper = S("002");
        h.codVendedor = S("0001");
        h.dataPedido = QDate(2026, 3, 10);
        h.observacoes = {{}, {}, {}};
        dados.pedido.itens = {item};
        dados.pedido.totalGeral = D(total);
        abre(pdv::FFechaVendaServico(*cx));
        mensagens.limpa();
    }
};

} // namespace teste
