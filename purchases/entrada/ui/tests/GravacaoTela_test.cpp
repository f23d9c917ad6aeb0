#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/GravacaoTela.h"
#include "purchases/entrada/ui/PaginaItens.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/TeclaNoForm.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using compras::TFEntProd;

namespace {

// The entry form with its save installed, on a database with supplier 000012 (RJ) and operation 901.
class TelaGravacao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        cx = banco.conectar();
        anterior = static_cast<shell::Sessao &>(shell::globais());
        shell::Sessao &s = shell::globais();
        s.CodEmpresaAtual = S("01");
        s.UsuarioAtual = S("JOANA");
        s.DataMovAtual = S("15/03/2026");
        exec("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, ABERTOINIFISC, ABERTOFIMFISC) VALUES ('01', "
             "'SP', '2026-03-01', '2026-03-31') MATCHING (CODEMPRESA)");
        exec("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS, ATUALEST, GERAPAGAR, "
             "NOP) "
             "VALUES ('901', '9', 'S', 'COMPRA', '1', 'S', 'N', '2102/    ')");
        exec("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF, PESSOA_FJ, INSCEST, ESTADO, ATIVO) VALUES "
             "('000012', 'DISTRIBUIDORA SUL', '11222333000181', 'J', 'ISENTO', 'RJ', 'S')");
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(S("FEntProd"), S("3"));
        guardada = TFEntProd::gravaCabecalho();
        guardadaItem = compras::PaginaItens::gravaItem();
        liberacao = compras::dialogoLiberacaoAlteracao();
        compras::instalaGravacaoEntrada();
    }
    void TearDown() override
    {
        delete form.data();
        TFEntProd::gravaCabecalho() = guardada;
        compras::PaginaItens::gravaItem() = guardadaItem;
        compras::dialogoLiberacaoAlteracao() = liberacao;
        shell::PEsvaziaNiveisAcesso();
        static_cast<shell::Sessao &>(shell::globais()) = anterior;
    }
    void exec(const char *sql) { cx->executar(S(sql)); }
    void abre()
    {
        form = new TFEntProd(*cx);
        form->show();
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
        QTest::qWait(20);
        mensagens.limpa();
    }
    template <class W = QWidget> W *c(const char *nome) const
    {
        W *w = qobject_cast<W *>(form->controle(QString::fromLatin1(nome)));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    void digita(const char *campo, const char *texto)
    {
        QLineEdit *e = c<QLineEdit>(campo);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, S(texto));
        teste::teclaNoForm(form, Qt::Key_Return);
    }
    QString focado() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // Inclusão of invoice 555 keyed field by field and confirmed with "&Ok".
    void incluiNota()
    {
        teste::teclaNoForm(form, Qt::Key_F2);
        digita("CodOper", "901");
        digita("NumeroNf", "555");
        digita("CodFornec", "12");
        digita("ModeloNF", "1");
        digita("Dt_Emissao", "10/03/2026");
        digita("TotalNf", "100,00");
        mensagens.limpa();
        c<QPushButton>("BtOk")->click();
    }
    db::Resultado cabecalho()
    {
        return cx->consultar(S("SELECT TOTALNF, NUMORD, FINALIZADO FROM NFENTRC WHERE NUMERONF = '555'"));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao anterior;
    shell::MensageiroGravador mensagens{true};
    QPointer<TFEntProd> form;
    std::function<shell::Recusa(TFEntProd &)> guardada, guardadaItem;
    std::function<bool(QWidget *, db::Conexao &)> liberacao;
};

} // namespace

TEST_F(TelaGravacao, OkGravaOCabecalhoEVaiAosItens)
{
    abre();
    incluiNota();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();
    const auto r = cabecalho();
    ASSERT_FALSE(r.vazio());
    EXPECT_EQ(r.primeira().decimal(u"TOTALNF"), D("100"));
    EXPECT_EQ(r.primeira().texto(u"NUMORD").size(), 12);
    EXPECT_EQ(form->PageEntProd->currentIndex(), 1);
    EXPECT_FALSE(c("NumeroNf")->isEnabled());
    EXPECT_FALSE(c("BtOk")->isEnabled());
    EXPECT_EQ(focado(), S("CodProd"));
}

TEST_F(TelaGravacao, AlteracaoPedeALiberacaoAntesDeGravar)
{
    abre();
    incluiNota();
    ASSERT_FALSE(cabecalho().vazio());
    exec("UPDATE PARAFAT SET SOLICITASENHAALTERANF = 'S'");
    delete form.data();
    abre();
    for (const bool libera : {false, true}) {
        SCOPED_TRACE(libera);
        int pedidos = 0;
        compras::dialogoLiberacaoAlteracao() = [&](QWidget *, db::Conexao &) {
            ++pedidos;
            return libera;
        };
        teste::teclaNoForm(form, Qt::Key_F5);
        teste::teclaNoForm(form, Qt::Key_Escape);
        c<QPushButton>("BtAlt")->click();
        digita("NumeroNf", "555");
        digita("CodFornec", "12");
        c<QLineEdit>("TotalNf")->setText(S("80,00"));
        mensagens.limpa();
        c<QPushButton>("BtOk")->click();
        EXPECT_EQ(pedidos, 1);
        EXPECT_EQ(cabecalho().primeira().decimal(u"TOTALNF"), libera ? D("80") : D("100"));
        if (!libera)
            teste::teclaNoForm(form, Qt::Key_Escape);
    }
}
