// "Status NFS-e": the branch's pending batches listed, one consulted on F5 through the city's generator
// (a stand-in here that answers as the city would), the row's result and the message shown, a settled
// batch gone from the list.
#include "nfe/servicos/AtualizarNFe.h"
#include "nfse/ConsultaLoteNFSe.h"
#include "nfse/FuncoesNFSe.h"
#include "nfse/RetornoClasseNFSe.h"
#include "nfse/ui/StatusNFSe.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ErroDe.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace nfse;

namespace {

// What the stand-in city does with the next consultation of a batch: the status it leaves its RPS in, or
// a failure.
struct Cidade
{
    QString status;
    QString falha;
    QStringList chamadas;
};

Cidade &cidade()
{
    static Cidade c;
    return c;
}

class GeradorDaCidade : public TClassGeraXMLNFSe
{
public:
    using TClassGeraXMLNFSe::TClassGeraXMLNFSe;
    void PConsultaSituacaoLoteRPS(int lote) override { cidade().chamadas << S("situacao %1").arg(lote); }
    void PReenviaLote(int lote) override
    {
        cidade().chamadas << S("envio %1").arg(lote);
        responde(lote);
    }
    void PConsultaLoteRPS(int lote) override
    {
        cidade().chamadas << S("lote %1").arg(lote);
        responde(lote);
    }

private:
    void responde(int lote)
    {
        if (!cidade().falha.isEmpty())
            throw shell::ErroNegocio(cidade().falha);
        Conexao.executar(S("UPDATE LOTENFSE SET STATUS = :S WHERE LOTE = :L"),
                         {{S("S"), cidade().status}, {S("L"), std::int64_t(lote)}});
        if (cidade().status == u"3")
            Conexao.executar(
                S("UPDATE COMPLNFSE SET LISTAERROS = 'E160 - Tomador invalido\r' WHERE LOTE = :L"),
                {{S("L"), std::int64_t(lote)}});
    }
};

class StatusNFSe : public ::testing::Test
{
protected:
    QTemporaryDir pastas;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();
    shell::MensageiroGravador mensagens;

    void SetUp() override
    {
        teste::aplicacao();
        const QString dados = pastas.filePath(S("dados")), xsd = pastas.filePath(S("xsd")),
                      programas = pastas.filePath(S("programas"));
        for (const QString &p : {dados, xsd, programas})
            QDir().mkpath(p);
        for (const QString &f : nfe::FArquivosXsdPrefeitura(0)) {
            QFile a(xsd + u'/' + f);
            ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        }
        definePastasNFSe({dados, xsd, programas});
        registraGeradorNFSe(RegraNFSe::ABRASF, [](db::Conexao &c, const QString &e) {
            return std::unique_ptr<TClassGeraXMLNFSe>(std::make_unique<GeradorDaCidade>(c, e));
        });
        cidade() = {};
        exec("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('01', 0)");
        // Batch 7 (two RPS) in processing with its protocol, 8 not answered, 9 issued, 10 another
        // branch's: only 8 and 7 are listed, the newest first.
        exec("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, PROTOCOLO, QUANTIDADERPS, DT_CRIACAO) VALUES "
             "('01', 7, 'P7', 2, '2027-01-01')");
        exec("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, QUANTIDADERPS, DT_CRIACAO) VALUES ('01', 8, 1, "
             "'2027-01-01')");
        for (
            const char *sql :
            {"INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS) VALUES ('01', 7, "
             "'1', 'A', '1', '2')",
             "INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS) VALUES ('01', 7, "
             "'2', 'A', '1', '2')",
             "INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS) VALUES ('01', 8, "
             "'3', 'A', '1', '0')",
             "INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS) VALUES ('01', 9, "
             "'4', 'A', '1', '5')",
             "INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS) VALUES ('02', "
             "10, "
             "'5', 'A', '1', '2')"})
            exec(sql);
    }
    void TearDown() override
    {
        registraGeradorNFSe(RegraNFSe::ABRASF, {});
        definePastasNFSe({});
    }
    void exec(const char *sql) { cx->executar(S(sql)); }
    static shell::Sessao sessao()
    {
        shell::Sessao s;
        s.CodEmpresaAtual = S("01");
        s.UsuarioAtual = S("JOSE");
        return s;
    }
    static QStringList linhas(const QTableWidget *g)
    {
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i) {
            QStringList c;
            for (int j = 0; j < g->columnCount(); ++j)
                c << (g->item(i, j) ? g->item(i, j)->text() : QString());
            r << c.join(u'|');
        }
        return r;
    }
};

} // namespace

TEST_F(StatusNFSe, ListaConsultaNoF5EMostraOResultado)
{
    TFStatusNFSe f(*cx, sessao());
    f.show();
    EXPECT_EQ(linhas(f.GradeLotes), (QStringList{S("8|01/01/2027|1|Gravado, sem resposta da prefeitura||"),
                                                 S("7|01/01/2027|2|Em processamento na prefeitura|P7|")}));
    // The city still processing batch 7: it stays, with what the consultation said.
    f.GradeLotes->selectRow(1);
    cidade().status = S("2");
    QTest::keyClick(f.GradeLotes, Qt::Key_F5);
    EXPECT_EQ(cidade().chamadas, (QStringList{S("situacao 7"), S("lote 7")}));
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(
        mensagens.mensagens().back().texto,
        S("Lote 7: Em processamento na prefeitura.\rConsulte o lote novamente dentro de alguns minutos."));
    EXPECT_EQ(linhas(f.GradeLotes).value(1),
              S("7|01/01/2027|2|Em processamento na prefeitura|P7|Lote 7: Em processamento na prefeitura. "
                "Consulte o lote novamente dentro de alguns minutos."));
    // A consultation that fails (Enter on the row) says its own reason as an error; the batch stays.
    cidade().falha = S("Erro ao Consultar Lote: Não houve comunicação com a prefeitura.");
    QTest::keyClick(f.GradeLotes, Qt::Key_Return);
    EXPECT_EQ(mensagens.mensagens().back().tipo, shell::TipoMensagem::Erro);
    EXPECT_EQ(mensagens.mensagens().back().texto, cidade().falha);
    EXPECT_EQ(f.GradeLotes->rowCount(), 2);
    EXPECT_EQ(f.GradeLotes->currentRow(), 1);
    cidade().falha.clear();
    // Issued now: told, and gone from the list.
    cidade().status = S("5");
    QTest::keyClick(f.GradeLotes, Qt::Key_F5);
    EXPECT_EQ(mensagens.mensagens().back().texto, S("Lote 7: NFS-e gravada."));
    EXPECT_EQ(linhas(f.GradeLotes), QStringList{S("8|01/01/2027|1|Gravado, sem resposta da prefeitura||")});
    // Batch 8 has no protocol (the city never confirmed it): sent again under its number, not consulted.
    cidade().chamadas.clear();
    f.GradeLotes->selectRow(0);
    QTest::keyClick(f.GradeLotes, Qt::Key_F5);
    EXPECT_EQ(cidade().chamadas, QStringList{S("envio 8")});
    EXPECT_EQ(mensagens.mensagens().back().texto, S("Lote 8: NFS-e gravada."));
    EXPECT_EQ(f.GradeLotes->rowCount(), 0);
}

// A batch without protocol that the city holds in processing (status 2) can be neither consulted nor
// sent again: refused before the city is asked.
TEST_F(StatusNFSe, SemProtocoloEmProcessamentoRecusado)
{
    exec("UPDATE LOTENFSE SET STATUS = '2' WHERE LOTE = 8");
    EXPECT_EQ(
        teste::erroDe([&] { FConsultaLotePendenteNFSe(*cx, sessao(), 8); }),
        S("O lote 8 não tem o protocolo da prefeitura e não pode ser consultado nem enviado novamente."));
    EXPECT_EQ(cidade().chamadas, QStringList());
}

TEST_F(StatusNFSe, ErrosDaPrefeituraNaMensagemESemLotes)
{
    exec("DELETE FROM LOTENFSE WHERE LOTE = 8");
    TFStatusNFSe f(*cx, sessao());
    cidade().status = S("3");
    f.PConsultaLote();
    EXPECT_EQ(mensagens.mensagens().back().texto,
              S("Lote 7: Com erros da prefeitura.\rE160 - Tomador invalido\r"));
    EXPECT_EQ(f.GradeLotes->rowCount(), 0);
    EXPECT_EQ(f.LbSituacao->text(), kMsgSemLotesPendentesNFSe);
    EXPECT_FALSE(f.BtConsultar->isEnabled());
}

// F6 reads the list again (a batch another station recorded meanwhile listed, the answer a batch had kept
// on its row); Esc closes the window.
TEST_F(StatusNFSe, F6AtualizaEEscFecha)
{
    auto *f = new TFStatusNFSe(*cx, sessao());
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_EQ(shell::FVerificaListaConsulta(descricaoStatusNFSe()), QStringList());
    EXPECT_EQ(f->BtAtualizar->text(), S("F6 &Atualizar"));
    f->GradeLotes->selectRow(1);
    cidade().status = S("2");
    QTest::keyClick(f->GradeLotes, Qt::Key_F5);
    auto outra = banco.conectar();
    outra->executar(S("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS) VALUES "
                      "('01', 11, '6', 'A', '1', '1')"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QStringList lotes;
    for (const QString &l : linhas(f->GradeLotes))
        lotes << l.section(u'|', 0, 0) + u'|' + l.section(u'|', 5);
    EXPECT_EQ(lotes,
              (QStringList{S("11|"), S("8|"),
                           S("7|Lote 7: Em processamento na prefeitura. Consulte o lote novamente dentro "
                             "de alguns minutos.")}));
    EXPECT_EQ(f->GradeLotes->currentRow(), 2); // still batch 7
    QPointer<TFStatusNFSe> aberta = f;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aberta.isNull() || !aberta->isVisible());
    delete aberta.data();
}

// Not a check: the screen in a real window, with the message boxes, for a person to use (F5 consults the
// selected batch: the first consultation leaves it in processing, the next issues it). Runs only with
// CORVANE_OLHAR_TELA=1 and waits until the window is closed.
TEST_F(StatusNFSe, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    shell::MensageiroJanela janelas;
    shell::Mensageiro *anterior = shell::defineMensageiro(&janelas);
    cidade().status = S("2");
    auto *f = new TFStatusNFSe(*cx, sessao());
    QObject::connect(f->BtConsultar, &QPushButton::clicked, f, [] { cidade().status = S("5"); });
    QEventLoop espera;
    QObject::connect(f, &QObject::destroyed, &espera, &QEventLoop::quit);
    f->show();
    espera.exec();
    shell::defineMensageiro(anterior);
}
