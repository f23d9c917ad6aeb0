#pragma once

#include "pdv/EntradaItem.h"
#include "pdv/tests/support/BancoPdv.h"
#include "pdv/ui/PDVNFisc.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace teste {

// The order screen over the database fixture `Banco` (which gives cx and parametro): the session
// given to instala, FPDVNFisc at level 3 and no counter services, all put back after.
template <class Banco> class TelaPedidoSobre : public Banco
{
protected:
    void instala(const shell::Sessao &sessao)
    {
        anterior = static_cast<shell::Sessao &>(shell::globais());
        static_cast<shell::Sessao &>(shell::globais()) = sessao;
        nivel("3");
        pdv::servicosPdv() = {};
    }
    void TearDown() override
    {
        delete form.data();
        mensagens.limpa();
        pdv::servicosPdv() = {};
        shell::PEsvaziaNiveisAcesso();
        static_cast<shell::Sessao &>(shell::globais()) = anterior;
    }

    // A sale operation as the default one (PARAFAT.TPOPPAD), so that the screen opens without the
    // warnings of an installation left unconfigured and F12 takes the sale to its closing.
    void operacaoPadrao()
    {
        this->cx->executar(S("UPDATE OR INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES "
                             "('001', 'VENDA', '2', 'S') MATCHING (CODOPER)"));
        this->parametro("PARAFAT", "TPOPPAD", "001");
    }

    static void nivel(const char *n)
    {
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(S("FPDVNFisc"), QString::fromLatin1(n));
    }

    // The screen shown and active, its opening messages dropped.
    void abre(QSize tamanho = {1100, 600})
    {
        delete form.data();
        form = new pdv::TFPDVNFisc(*this->cx);
        form->resize(tamanho);
        form->show();
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
        mensagens.limpa();
    }
    // The screen opened on F2 with the code cell of the first line focused; its opening warnings
    // dropped, a message of F2 fails the test unless `mensagensAceitas`. The messages are dropped after.
    void abreInclusao(bool mensagensAceitas = false)
    {
        delete form.data();
        form = new pdv::TFPDVNFisc(*this->cx);
        form->resize(1100, 600);
        form->show();
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
        mensagens.limpa();
        tecla(Qt::Key_F2);
        if (!mensagensAceitas)
            semMensagens();
        ASSERT_EQ(form->modelo().estado(), pdv::EstadoPedido::Inclusao);
        form->GridPDV->setEnabled(true);
        form->GridPDV->setFocus();
        form->GridPDV->setCurrentCell(0, pdv::ColCodigo);
        QCoreApplication::processEvents();
        mensagens.limpa();
    }
    void semMensagens()
    {
        for (const auto &m : mensagens.mensagens())
            ADD_FAILURE() << m.texto.toStdString();
        mensagens.limpa();
    }
    // A key as the clerk presses it, on the focused control of the screen.
    void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // After a modal box the window is active again, as on a desktop.
        if (!QApplication::activeWindow())
            QApplication::setActiveWindow(form);
        QWidget *alvo = QApplication::focusWidget();
        if (!alvo || !form->isAncestorOf(alvo))
            alvo = form;
        QTest::keyClick(alvo, Qt::Key(k), m);
        QCoreApplication::processEvents();
    }
    // An order's number typed in its field, then Enter.
    void digitaNumero(const char *numero)
    {
        form->CodPedido->setFocus();
        form->CodPedido->setText(QString::fromLatin1(numero));
        tecla(Qt::Key_Return);
    }
    // Typed on the focused control, then Enter.
    static void digita(const QString &texto)
    {
        QTest::keyClicks(QApplication::focusWidget(), texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QString celula(int r, int c) const
    {
        const QTableWidgetItem *i = form->GridPDV->item(r, c);
        return i ? i->text() : QString();
    }
    QStringList linhas(const char *sql) { return linhasTexto(*this->cx, QString::fromUtf8(sql)); }

    shell::MensageiroGravador mensagens;
    shell::Sessao anterior;
    QPointer<pdv::TFPDVNFisc> form;
};

// A bare test database with its connection.
class BancoTela : public ::testing::Test
{
protected:
    void exec(const char *sql) { cx->executar(QString::fromUtf8(sql)); }
    // A column of a single-row parameter table.
    void parametro(const char *tabela, const char *coluna, const char *valor)
    {
        const QString t = QString::fromLatin1(tabela), c = QString::fromLatin1(coluna);
        if (cx->executar(S("UPDATE %1 SET %2 = :V").arg(t, c), {{S("V"), QString::fromLatin1(valor)}}) == 0)
            cx->executar(S("INSERT INTO %1 (%2) VALUES (:V)").arg(t, c),
                         {{S("V"), QString::fromLatin1(valor)}});
    }

    BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// The screen on a bare database: branch 01, user JOSE, working date 10/03/2026.
class TelaPedido : public TelaPedidoSobre<BancoTela>
{
protected:
    void SetUp() override
    {
        aplicacao();
        cx = banco.conectar();
        exec("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01') MATCHING (CODEMPRESA)");
        exec("INSERT INTO CADUSUA (USUARIO) VALUES ('JOSE')");
        // No order layout: a save asks no print destination unless the test gives one.
        exec("DELETE FROM TABPDV");
        shell::Sessao s = static_cast<shell::Sessao &>(shell::globais());
        s.CodEmpresaAtual = S("01");
        s.UsuarioAtual = S("JOSE");
        s.DataMovAtual = S("10/03/2026");
        instala(s);
    }
};

// The screen on the counter's database (BancoPdv: branch 01, user JOAO, its session); the
// questions it asks are answered yes.
class TelaPedidoPdv : public TelaPedidoSobre<BancoPdv>
{
protected:
    void SetUp() override
    {
        aplicacao();
        BancoPdv::SetUp();
        exec("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01') MATCHING (CODEMPRESA)");
        exec("DELETE FROM TABPDV");
        mensagens.resposta = true;
        instala(sessao);
    }
};

} // namespace teste
