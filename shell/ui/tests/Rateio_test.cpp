#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"
#include "shell/ui/Rateio.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/AreaVisivel.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/BaseRateio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace shell;

namespace {

class RateioTelaTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaRateio(*cx);
    }
    static void quandoAberto(std::function<void()> passos) { QTimer::singleShot(0, std::move(passos)); }
    static QWidget *foco()
    {
        QWidget *janela = QApplication::activeModalWidget();
        QWidget *f = janela ? janela->focusWidget() : nullptr;
        return f ? f : janela;
    }
    static QString nomeDoFoco() { return foco() ? foco()->objectName() : QString(); }
    static void tecla(int k)
    {
        QTest::keyClick(foco(), Qt::Key(k));
        QCoreApplication::processEvents();
    }
    static void digita(const char *t) { QTest::keyClicks(foco(), S(t)); }
    // Inclusão with the line's code and account typed, each left with Enter: the value is next.
    static void comecaLinha(const char *centro, const char *conta)
    {
        tecla(Qt::Key_F2);
        digita(centro);
        tecla(Qt::Key_Return);
        digita(conta);
        tecla(Qt::Key_Return);
    }
    // Types a line from Inclusão: code, account, value, each left with Enter, and OK.
    static void linha(const char *centro, const char *conta, const char *valor)
    {
        comecaLinha(centro, conta);
        digita(valor);
        tecla(Qt::Key_Return);
        tecla(Qt::Key_Return);
    }
    QStringList gravadas()
    {
        return teste::linhasTexto(
            *cx, S("SELECT CODEMPRESA, DOCUMENTO, TIPOORIGEM, CENTROCUSTO, CONTACX, VALOR FROM "
                   "RATEIOCXACENTROCUSTO ORDER BY DOCUMENTO, CENTROCUSTO, CONTACX"));
    }
    static QStringList grade(const QTableWidget *g)
    {
        QStringList v;
        for (int l = 0; l < g->rowCount(); ++l) {
            QStringList c;
            for (int k = 0; k < g->columnCount(); ++k)
                c << (g->item(l, k) ? g->item(l, k)->text() : QString());
            v << c.join(u'|');
        }
        return v;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// The whole keyboard path: each title of the operation apportioned by typing, a cent short refused on
// F10 with that title on screen, then mended with F3 and stored.
TEST_F(RateioTelaTest, RateiaPeloTeclado)
{
    shell::MensageiroGravador mensagens;
    TfrmRateio f(*cx);
    f.PCarregaDocumentoPagar(S("01"), S("NF"), {}, S("000010"), S("000000000077"));
    EXPECT_EQ(f.CodFornec->text(), S("000010"));
    EXPECT_EQ(f.MostraFornec->text(), S("DISTRIBUIDORA SUL"));
    EXPECT_EQ(f.MostraTipoDoc->text(), S("NOTA FISCAL"));
    EXPECT_EQ(grade(f.GridDocumentos),
              (QStringList{"000123/1|10/03/2025|100,00|0,00", "000123/2|10/04/2025|50,50|0,00"}));
    EXPECT_EQ(grade(f.GridRateio), QStringList{"0101001|VENDAS|10.10.001|DESPESAS GERAIS|60,00"});
    int aceito = -1;
    quandoAberto([&] {
        EXPECT_EQ(nomeDoFoco(), S("BtIncluir"));
        linha("101002", "1010001", "40");
        EXPECT_EQ(f.vlrRateio->text(), S("100,00"));
        EXPECT_EQ(nomeDoFoco(), S("BtIncluir"));
        f.GridDocumentos->setCurrentCell(1, 0);
        EXPECT_EQ(f.vlrParcela->text(), S("50,50"));
        linha("0101001", "1010002", "50,49");
        tecla(Qt::Key_F10);
        EXPECT_EQ(mensagens.textos().value(0),
                  S("Valor do documento selecionado difere do valor rateado.\rFavor verificar."));
        EXPECT_EQ(f.GridDocumentos->currentRow(), 1);
        f.GridRateio->setFocus();
        f.GridRateio->setCurrentCell(0, 0);
        tecla(Qt::Key_F3);
        EXPECT_EQ(nomeDoFoco(), S("CodCentroCusto"));
        tecla(Qt::Key_Return);
        tecla(Qt::Key_Return);
        f.VlrParcRateio->selectAll();
        digita("50,50");
        tecla(Qt::Key_Return);
        tecla(Qt::Key_Return);
        tecla(Qt::Key_F10);
    });
    aceito = f.exec();
    EXPECT_EQ(aceito, int(QDialog::Accepted));
    EXPECT_EQ(mensagens.textos(),
              (QStringList{"Valor do documento selecionado difere do valor rateado.\rFavor verificar.",
                           "Dados gravados com sucesso."}));
    EXPECT_EQ(gravadas(),
              (QStringList{"01|000123/1|P|0101001|1010001|60.0000", "01|000123/1|P|0101002|1010001|40.0000",
                           "01|000123/2|P|0101001|1010002|50.5000"}));
}

// A value typed with the keypad's dot is cents, never a thousand: "33.33" is 33,33.
TEST_F(RateioTelaTest, PontoDoTecladoNumericoNoValor)
{
    shell::MensageiroGravador mensagens;
    TfrmRateio f(*cx);
    f.PCarregaDocumentoPagar(S("01"), S("NF"), {}, S("000010"), S("000000000077"));
    quandoAberto([&] {
        linha("101002", "1010001", "33.33");
        EXPECT_EQ(f.vlrRateio->text(), S("93,33"));
        EXPECT_EQ(grade(f.GridRateio).value(1), S("0101002|OFICINA|10.10.001|DESPESAS GERAIS|33,33"));
        mensagens.resposta = true;
        f.BtVoltar->click();
    });
    f.exec();
}

// Each refusal of a line and where it leaves the focus; the line is not added.
TEST_F(RateioTelaTest, LinhaRecusada)
{
    const struct
    {
        const char *centro, *conta, *valor, *mensagem, *foco;
    } casos[] = {
        {"0101000", "1010002", "10", "Centro de custo inválido.", "CodCentroCusto"},
        {"9", "1010002", "10", "Centro de custo inválido.", "CodCentroCusto"},
        {"0101002", "10100", "10", "Conta caixa inválida.", "CodContaCaixa"},
        {"0101002", "2010001", "10", "Conta caixa inválida.", "CodContaCaixa"},
        {"0101002", "1010002", "0", "Valor deve ser maior que zero.", "VlrParcRateio"},
        {"0101002", "1010002", "", "Valor deve ser maior que zero.", "VlrParcRateio"},
        {"0101001", "1010001", "40", "Já foi feito um lançamento para este centro de custo e conta caixa.",
         "CodCentroCusto"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem + std::string(" ") + c.centro + " " + c.conta);
        shell::MensageiroGravador mensagens;
        TfrmRateio f(*cx);
        f.PCarregaDocumentoPagar(S("01"), S("NF"), S("000123/1"), S("000010"), {});
        QString focoNaRecusa;
        quandoAberto([&] {
            const std::function<void()> passos[] = {
                [] { tecla(Qt::Key_F2); },     [&] { digita(c.centro); },     [] { tecla(Qt::Key_Return); },
                [&] { digita(c.conta); },      [] { tecla(Qt::Key_Return); }, [&] { digita(c.valor); },
                [] { tecla(Qt::Key_Return); }, [] { tecla(Qt::Key_Return); },
            };
            for (const auto &p : passos) {
                p();
                if (!mensagens.textos().isEmpty())
                    break;
            }
            focoNaRecusa = nomeDoFoco();
            EXPECT_EQ(f.ModoItem(), S("I"));
            tecla(Qt::Key_Escape); // the line
            EXPECT_TRUE(f.ModoItem().isEmpty());
            tecla(Qt::Key_Escape); // nothing changed: the form closes
        });
        EXPECT_EQ(f.exec(), int(QDialog::Rejected));
        EXPECT_EQ(mensagens.textos().value(0), S(c.mensagem));
        EXPECT_EQ(focoNaRecusa, S(c.foco));
        EXPECT_EQ(f.estado().documentos[0].dados.Contas.size(), 1u);
    }
}

// Enter on a blank code opens its list; a row picked with Enter fills the code.
TEST_F(RateioTelaTest, CodigoEmBrancoAbreALista)
{
    TfrmRateio f(*cx);
    f.PCarregaDocumentoPagar(S("01"), S("NF"), S("000123/1"), S("000010"), {});
    // Grouping levels are not offered; accounts only of the payables' nature.
    QStringList centros, contas;
    for (int i = 0; i < f.MostraDescricaoCC->count(); ++i)
        centros << f.MostraDescricaoCC->itemData(i).toString();
    for (int i = 0; i < f.MostraDescricaoCx->count(); ++i)
        contas << f.MostraDescricaoCx->itemData(i).toString();
    EXPECT_EQ(centros, (QStringList{"", "0101002", "0101001"}));
    EXPECT_EQ(contas, (QStringList{"", "10.10.001", "10.10.002"}));
    quandoAberto([&] {
        tecla(Qt::Key_F2);
        tecla(Qt::Key_Return);
        EXPECT_EQ(nomeDoFoco(), S("MostraDescricaoCC"));
        EXPECT_TRUE(f.MostraDescricaoCC->view()->isVisible());
        f.MostraDescricaoCC->hidePopup();
        f.MostraDescricaoCC->setCurrentIndex(1);
        Q_EMIT f.MostraDescricaoCC->activated(1);
        EXPECT_EQ(f.CodCentroCusto->text(), S("0101002"));
        tecla(Qt::Key_Return);
        EXPECT_EQ(nomeDoFoco(), S("CodContaCaixa"));
        tecla(Qt::Key_Escape);
        tecla(Qt::Key_Escape);
    });
    f.exec();
}

// Esc and Sair with typed lines ask first; No keeps them, Yes goes back to what is stored.
TEST_F(RateioTelaTest, EscPerguntaAntesDePerderLinhas)
{
    shell::MensageiroGravador mensagens(false);
    TfrmRateio f(*cx);
    f.PCarregaDocumentoPagar(S("01"), S("NF"), S("000123/1"), S("000010"), {});
    quandoAberto([&] {
        linha("0101002", "1010001", "40");
        tecla(Qt::Key_Escape);
        EXPECT_EQ(mensagens.textos(), QStringList{"Deseja cancelar todas alterações?"});
        EXPECT_EQ(f.GridRateio->rowCount(), 2);
        f.BtVoltar->click();
        EXPECT_EQ(mensagens.textos().size(), 2);
        EXPECT_TRUE(f.isVisible());
        mensagens.resposta = true;
        tecla(Qt::Key_Escape);
        EXPECT_EQ(f.GridRateio->rowCount(), 1);
        EXPECT_FALSE(f.estado().rateioAlterado);
        tecla(Qt::Key_Escape);
    });
    EXPECT_EQ(f.exec(), int(QDialog::Rejected));
    EXPECT_EQ(gravadas(), QStringList{"01|000123/1|P|0101001|1010001|60.0000"});
}

// Deleting a line asks; F3/F4 without a line shown say so.
TEST_F(RateioTelaTest, ExclusaoEAlteracaoDeLinha)
{
    shell::MensageiroGravador mensagens(true);
    TfrmRateio f(*cx);
    f.PCarregaDocumentoPagar(S("01"), S("NF"), S("000123/1"), S("000010"), {});
    quandoAberto([&] {
        tecla(Qt::Key_F3);
        tecla(Qt::Key_F4);
        f.GridRateio->setFocus();
        f.GridRateio->setCurrentCell(0, 0);
        EXPECT_EQ(f.VlrParcRateio->text(), S("60,00"));
        tecla(Qt::Key_F4);
        EXPECT_EQ(f.GridRateio->rowCount(), 0);
        tecla(Qt::Key_F10);
        f.BtVoltar->click();
    });
    f.exec();
    EXPECT_EQ(
        mensagens.textos(),
        (QStringList{"Selecione primeiro o documento a ser alterado.",
                     "Selecione primeiro o documento a ser excluído.", "Confirma a exclusão deste registro?",
                     "O Rateio não foi informado.", "Deseja cancelar todas alterações?"}));
    EXPECT_EQ(gravadas(), QStringList{"01|000123/1|P|0101001|1010001|60.0000"});
}

// A failure while storing: the reason shown, nothing stored, the lines still on screen.
TEST_F(RateioTelaTest, FalhaNaGravacaoNadaGrava)
{
    cx->executarDireto(S("CREATE EXCEPTION E_TESTE_RATEIO 'linha recusada'"));
    cx->executarDireto(S("CREATE TRIGGER T_TESTE_RATEIO FOR RATEIOCXACENTROCUSTO BEFORE INSERT AS "
                         "BEGIN IF (NEW.DOCUMENTO = '000123/2') THEN EXCEPTION E_TESTE_RATEIO; END"));
    shell::MensageiroGravador mensagens;
    TfrmRateio f(*cx);
    f.PCarregaDocumentoPagar(S("01"), S("NF"), {}, S("000010"), S("000000000077"));
    quandoAberto([&] {
        linha("0101002", "1010001", "40");
        f.GridDocumentos->setCurrentCell(1, 0);
        linha("0101001", "1010001", "50,50");
        tecla(Qt::Key_F10);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.GridRateio->rowCount(), 1);
        mensagens.resposta = true;
        f.BtVoltar->click();
    });
    EXPECT_EQ(f.exec(), int(QDialog::Rejected));
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_TRUE(mensagens.textos()[0].startsWith(S("Erro na gravação dos dados.\rMotivo: ")))
        << mensagens.textos()[0].toStdString();
    EXPECT_EQ(mensagens.mensagens()[0].tipo, shell::TipoMensagem::Erro);
    EXPECT_EQ(gravadas(), QStringList{"01|000123/1|P|0101001|1010001|60.0000"});
    EXPECT_FALSE(cx->emTransacao());
}

// Sets that cannot be apportioned: nothing found, or a title already settled (shown, not editable).
TEST_F(RateioTelaTest, ConjuntosSoDeConsulta)
{
    cx->executar(S("UPDATE DOCUPAG SET SITUACAO = '2' WHERE CODDOCTO = '000123/2'"));
    const struct
    {
        const char *nome, *agente, *numOrd, *mensagem;
        int documentos;
    } casos[] = {
        {"não localizado", "000099", "000000000077", "Documento não localizado.", 0},
        {"título liquidado", "000010", "000000000077", "", 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        shell::MensageiroGravador mensagens;
        TfrmRateio f(*cx);
        f.PCarregaDocumentoPagar(S("01"), S("NF"), {}, S(c.agente), S(c.numOrd));
        EXPECT_EQ(mensagens.textos().join(u'|'), S(c.mensagem));
        EXPECT_EQ(f.GridDocumentos->rowCount(), c.documentos);
        for (QPushButton *b : {f.BtConfirma, f.BtIncluir, f.BtAlterar, f.BtExcluir, f.BtCancelar})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(f.BtVoltar->isEnabled());
    }
}

// Receivables offer credit accounts; Mostrar Documentos Relacionados brings the operation's other titles
// once.
TEST_F(RateioTelaTest, ReceberERelacionados)
{
    cx->executar(
        S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMORD, DT_VENCIMENTO, "
          "VALORDOCTO, VALORDESC, SITUACAO) VALUES ('01', '00000020', 'NF', '000456/2', '000000000055', "
          "'2025-04-15', 100, 0, '1')"));
    shell::MensageiroGravador mensagens;
    TfrmRateio f(*cx);
    f.PCarregaDocumentoReceber(S("01"), S("NF"), S("000456/1"), S("00000020"), {});
    EXPECT_EQ(f.lbAgente->text(), S("Cliente"));
    EXPECT_EQ(f.GridDocumentos->rowCount(), 1);
    EXPECT_EQ(f.MostraDescricaoCx->count(), 2);
    f.BtMostrarTodos->click();
    EXPECT_EQ(f.GridDocumentos->rowCount(), 2);
    EXPECT_FALSE(f.BtMostrarTodos->isEnabled());
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

// Documents handed over in memory (origin 3): Confirmar ends with OK and hands the lines back without
// storing them; a line left in the fields is taken in, one refused stops Confirmar.
TEST_F(RateioTelaTest, ListaEmMemoriaDevolveAsLinhas)
{
    TDadosDocRateio doc;
    doc.CodEmpresa = S("01");
    doc.TipoDocto = S("NF");
    doc.Documento = S("BANCO01");
    doc.CodAgente = S("000010");
    doc.TipoOrigem = 3;
    doc.Valor = D("75");
    doc.DataVencimento = QDate(2025, 6, 1);
    shell::MensageiroGravador mensagens;
    TfrmRateio f(*cx);
    f.PCarregaListaDocumentos({doc});
    EXPECT_EQ(f.MostraFornec->text(), S("Documento Bancário"));
    EXPECT_EQ(f.MostraTipoDoc->text(), S("Movimento Bancário"));
    EXPECT_FALSE(f.BtMostrarTodos->isEnabled());
    quandoAberto([&] {
        // F10 with the line still in the fields takes it in first.
        comecaLinha("0101001", "1010001");
        digita("75");
        tecla(Qt::Key_F10);
    });
    EXPECT_EQ(f.exec(), int(QDialog::Accepted));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    const auto lista = f.ListaDocumentos();
    ASSERT_EQ(lista.size(), 1u);
    ASSERT_EQ(lista[0].Contas.size(), 1u);
    EXPECT_EQ(lista[0].Contas[0].CentroCusto, S("0101001"));
    EXPECT_EQ(lista[0].Contas[0].Valor, D("75"));
    EXPECT_EQ(gravadas(), QStringList{"01|000123/1|P|0101001|1010001|60.0000"});

    TfrmRateio g(*cx);
    g.PCarregaListaDocumentos({doc});
    quandoAberto([&] {
        comecaLinha("0101001", "1010001");
        tecla(Qt::Key_F10); // no value
        EXPECT_EQ(g.ModoItem(), S("I"));
        EXPECT_EQ(nomeDoFoco(), S("VlrParcRateio"));
        tecla(Qt::Key_Escape);
        tecla(Qt::Key_Escape);
    });
    EXPECT_EQ(g.exec(), int(QDialog::Rejected));
    EXPECT_EQ(mensagens.textos(), QStringList{"Valor deve ser maior que zero."});
}

// At its size every control and caption is whole, within a 1366x768 screen.
TEST_F(RateioTelaTest, NadaCortado)
{
    TfrmRateio f(*cx);
    f.PCarregaDocumentoPagar(S("01"), S("NF"), {}, S("000010"), S("000000000077"));
    f.show();
    QCoreApplication::processEvents();
    EXPECT_LE(f.frameGeometry().width(), 1366);
    EXPECT_LE(f.frameGeometry().height(), 740);
    EXPECT_EQ(teste::problemasDeArea(&f, &f), QStringList{});
    f.hide();
}

// Not a check: the form in a real window for a person to look at (CORVANE_OLHAR_TELA=1 with a display).
TEST_F(RateioTelaTest, JanelaParaOlhar)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    shell::MensageiroJanela caixas;
    shell::Mensageiro *antes = shell::defineMensageiro(&caixas);
    TfrmRateio f(*cx);
    f.PCarregaDocumentoPagar(S("01"), S("NF"), {}, S("000010"), S("000000000077"));
    f.exec();
    shell::defineMensageiro(antes);
}

} // namespace
