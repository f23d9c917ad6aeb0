#include "fiscal/sintegra/ui/GeraSintegra.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/Preview.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Funcoes.h"
#include "tests/support/FormTeste.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

using sintegra::TFGeraSintegra;

namespace {

#define S QStringLiteral

class GeraSintegraTela : public teste::FormTeste<TFGeraSintegra>
{
protected:
    int arquivosPedidos = 0;
    int impressoes = 0;
    QString arquivo;
    TFGeraSintegra::ImprimeDivergencias motor; // the program's printout

    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
        conexao->executar(
            S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, CGC, INSCEST, NOMEEMPRESA, RAZAOSOCIAL, "
              "CIDADE, ESTADO, ENDERECO, BAIRRO, CEP, TELEFONE) VALUES ('01', '12345678000195', "
              "'110042490114', 'POSTO ESTRELA', 'AUTO POSTO ESTRELA LTDA', 'CAMPINAS', 'SP', "
              "'AV BRASIL, 120', 'CENTRO', '13010-000', '(19) 3232-1000') MATCHING (CODEMPRESA)"));
        arquivo = pasta.filePath(S("SINTEGRA.TXT"));
        TFGeraSintegra::escolheArquivo() = [this](QWidget *, const QString &) {
            ++arquivosPedidos;
            return arquivo;
        };
        motor = TFGeraSintegra::imprimeDivergencias();
        TFGeraSintegra::imprimeDivergencias() = [this](db::Conexao &, const QStringList &,
                                                       const std::function<void(int)> &) { ++impressoes; };
        abre(new TFGeraSintegra);
    }
    void TearDown() override
    {
        TFGeraSintegra::escolheArquivo() = {};
        TFGeraSintegra::imprimeDivergencias() = motor;
        FormTeste::TearDown();
    }
    void preencheValidos()
    {
        form->DataIni->setText(S("15/03/2010"));
        form->Contato->setText(S("MARIA"));
        form->Telefone->setText(S("1932321000"));
        form->Fax->setText(S("1932321001"));
        form->Numero->setText(S("120"));
        form->CEP->setText(S("13010000"));
        // The gatherers of the documents come with their own areas.
        for (QCheckBox *c : {form->ckNfSaidC, form->ckNfEntrC, form->ckECF}) {
            c->setChecked(false);
        }
    }
};

TEST_F(GeraSintegraTela, DataInicialDaOFimDoMesEOCampoDeContatoTrazAFilial)
{
    form->DataIni->setFocus();
    chave("15032010");
    EXPECT_EQ(form->DataFim->text(), S("31/03/2010"));
    EXPECT_EQ(QApplication::focusWidget(), form->Contato);
    form->Telefone->setText(S("1100000000"));
    chave("maria");
    EXPECT_EQ(form->Contato->text(), S("MARIA"));
    EXPECT_EQ(shell::FSomenteNumeros(form->Telefone->text()), S("1932321000"))
        << "the branch's, over the typed";
    EXPECT_EQ(shell::FSomenteNumeros(form->CEP->text()), S("13010000"));
    EXPECT_EQ(form->Numero->text(), S(" 120"));
    form->Numero->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->Numero->text(), S("00120"));
}

TEST_F(GeraSintegraTela, CadaCampoRecusaComSuaMensagemNaOrdem)
{
    struct Caso
    {
        std::function<void(TFGeraSintegra &)> estraga;
        const char *mensagem;
    } casos[] = {
        {[](TFGeraSintegra &f) { f.DataIni->clear(); }, "Data inicial não pode ficar em branco!"},
        {[](TFGeraSintegra &f) { f.Contato->clear(); },
         "O Campo \"Pessoa de Contato\" não pode ficar em branco!"},
        {[](TFGeraSintegra &f) { f.Telefone->clear(); }, "O telefone não pode ficar em branco!"},
        {[](TFGeraSintegra &f) { f.Telefone->setText(S("19323")); },
         "O número do telefone não está completo!"},
        {[](TFGeraSintegra &f) { f.Numero->clear(); }, "O número do endereço está em branco!"},
        {[](TFGeraSintegra &f) { f.CEP->clear(); }, "O CEP não pode ficar em branco!"},
        {[](TFGeraSintegra &f) { f.CEP->setText(S("1301")); }, "O CEP não está completo!"},
        {[](TFGeraSintegra &f) { f.Fax->clear(); }, "O fax não pode ficar em branco!"},
        {[](TFGeraSintegra &f) { f.Fax->setText(S("193")); }, "O número do fax não está completo!"},
    };
    for (const Caso &c : casos) {
        preencheValidos();
        c.estraga(*form);
        mensagens.limpa();
        EXPECT_FALSE(form->BtGerarClick()) << c.mensagem;
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    EXPECT_EQ(arquivosPedidos, 0) << "no check let the run reach the file";
}

TEST_F(GeraSintegraTela, NumeroSemNumeroFicaComBrancos)
{
    EXPECT_EQ(sintegra::FFormataNumeroEndereco(S("S/N")), S("S/N  "));
    EXPECT_EQ(sintegra::FFormataNumeroEndereco(S(" 120")), S("00120"));
    EXPECT_EQ(sintegra::FNumeroDoEndereco(S("AV BRASIL, 120")), S(" 120"));
    EXPECT_EQ(sintegra::FNumeroDoEndereco(S("AV BRASIL")), QString());
}

TEST_F(GeraSintegraTela, ColunaDaFilialEmBrancoPara)
{
    conexao->executar(S("UPDATE FILIAIS SET INSCEST = ' ' WHERE CODEMPRESA = '01'"));
    preencheValidos();
    EXPECT_FALSE(form->BtGerarClick());
    EXPECT_EQ(mensagens.textos(),
              QStringList{
                  "O campo Inscrição Estadual da tabela Filiais, está em branco.\rPara continuar a operação "
                  "é necessário informar um(a) Inscrição Estadual para empresa POSTO ESTRELA ."});
    EXPECT_EQ(arquivosPedidos, 0);
}

TEST_F(GeraSintegraTela, OpcaoSemColetorRecusaAntesDoArquivo)
{
    preencheValidos();
    form->ckNfSaidC->setChecked(true);
    form->GNRE->setChecked(true);
    EXPECT_FALSE(form->BtGerarClick());
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].contains(S("- Notas Emitidas\r- GNRE")))
        << mensagens.textos()[0].toStdString();
    EXPECT_EQ(arquivosPedidos, 0);
}

TEST_F(GeraSintegraTela, ImpressoraSemSerieParaARodada)
{
    conexao->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'GASOLINA')"));
    conexao->executar(S("INSERT INTO PDVFISC (CODEMPRESA, MAQUINA) VALUES ('01', '001')"));
    conexao->executar(
        S("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA, DT_MOVIMENTO) VALUES ('01', '0001', "
          "'000001', '0001', '2010-03-20')"));
    conexao->executar(S("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE) VALUES ('01', "
                        "'0001', '000001', '001', '000010', '0000')"));
    preencheValidos();
    form->ckECF->setChecked(true);
    EXPECT_FALSE(form->BtGerarClick());
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(S("Atenção: O número de série da impressora")));
    EXPECT_EQ(arquivosPedidos, 0);
}

TEST_F(GeraSintegraTela, PastaQueNaoAceitaOArquivoParaAntesDaColeta)
{
    preencheValidos();
    arquivo = pasta.filePath(S("nao_existe/SINTEGRA.TXT"));
    EXPECT_FALSE(form->BtGerarClick());
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(S("Ocorreu um erro na criação do Arquivo.")));
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_TRUE(form->isVisible() && form->isEnabled()) << "the clerk can choose another folder";
}

TEST_F(GeraSintegraTela, RodadaGravaOArquivoEFechaOForm)
{
    preencheValidos();
    form->Numero->setText(S("S/N"));
    form->MostraMensagens->setChecked(true);
    form->CbNotasInutilizadas->setChecked(true);
    conexao->executar(S("INSERT INTO INUTILIZACAONFE (IDINUTILIZACAONFE, CODEMPRESA, STATUS, DATA, SERIE, "
                        "LIMITEINICIAL, LIMITEFINAL) VALUES (1, '01', 'A', '2010-03-20', '1', 10, 12)"));
    EXPECT_TRUE(form->BtGerarClick());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    ASSERT_EQ(linhas.size(), 7) << "10, 11, three invalidated numbers, two 90";
    EXPECT_TRUE(linhas[0].startsWith("1012345678000195110042490114  AUTO POSTO ESTRELA LTDA"));
    EXPECT_EQ(linhas[1].mid(36, 5 + 10), QByteArray("00000SEM NUMERO")) << "S/N is no number in record 11";
    EXPECT_TRUE(linhas[2].startsWith("50000000000000000000000000000020100320"));
    EXPECT_EQ(linhas[5].mid(30, 10), QByteArray("5000000003"));
    EXPECT_TRUE(mensagens.textos().contains(S("O arquivo foi criado no seguinte diretório: ") + arquivo));
    EXPECT_EQ(impressoes, 0) << "no warnings were collected";
    EXPECT_TRUE(form.isNull() || !form->isVisible()) << "the form closes after the run";

    // The run's settings are those of the next opening.
    abre(new TFGeraSintegra);
    EXPECT_TRUE(form->MostraMensagens->isChecked());
    EXPECT_FALSE(form->ckNfSaidC->isChecked());
}

TEST_F(GeraSintegraTela, NotasRecebidasGeramSeusRegistros)
{
    conexao->executar(S("INSERT INTO CDOPERC (CODOPER, GERALIVROS, TPOPERACAO) VALUES ('001', '1', 'N')"));
    conexao->executar(
        S("INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO, CGCCPF) VALUES ('000001', 'DISTRIBUIDORA', "
          "'SP', '98765432000110')"));
    conexao->executar(
        S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, SERIE, MODELO, NOP, CODOPER, "
          "DT_ENTRADA, DT_EMISSAO, TOTALNF) VALUES ('01', '000001', '4321', '1', '55', '5102', '001', "
          "'2010-03-20', '2010-03-19', 250)"));
    preencheValidos();
    form->ckNfEntrC->setChecked(true);
    EXPECT_TRUE(form->BtGerarClick());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\r\n5098765432000110"))
        << "the entry's record 50, the option no longer refused";
}

TEST_F(GeraSintegraTela, ColetorInstaladoRodaDepoisDaVerificacaoDasMaquinas)
{
    preencheValidos();
    form->ckECF->setChecked(true);
    form->Reg60I->setChecked(false);
    QString passoNoColetor;
    sintegra::coletores().ECF = [&](db::Conexao &, const shell::Sessao &s, const sintegra::OpcoesGeracao &o,
                                    sintegra::TDMSintegra &dm) {
        passoNoColetor = form->Painel0->text();
        EXPECT_EQ(s.CodEmpresaAtual, S("01"));
        EXPECT_FALSE(o.GeraReg60I);
        sintegra::Registro60M m;
        m.DataEmissao = S("20100320");
        m.NumSerie = S("BE01");
        dm.Tipo60M.acrescenta(m);
    };
    EXPECT_TRUE(form->BtGerarClick());
    sintegra::coletores().ECF = {};
    EXPECT_EQ(passoNoColetor, S("Verificando Encerra"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\r\n60M20100320BE01"));
}

// The warnings a run collected go through the print prompt and the text engine: the heading of the
// Part's printout, one line per warning, the closing rule; Cancelar in the prompt prints nothing.
TEST_F(GeraSintegraTela, DivergenciasImpressasPeloMotor)
{
    TFGeraSintegra::imprimeDivergencias() = motor;
    shell::globais().NomeFilialAtual = S("POSTO ESTRELA");
    shell::globais().TituloSistema = S("CORVANE POSTO");
    impressao::conexaoImpressao() = [this] { return conexao.get(); };
    impressao::TelaImp();
    QStringList previa;
    int previas = 0;
    const impressao::ApresentadorPreview anterior = impressao::defineApresentadorPreview(
        [&](impressao::TPrintFast &pf, const impressao::DadosPreview &d) {
            ++previas;
            EXPECT_EQ(pf.PageWidth, 120);
            previa = d.texto;
        });
    const QStringList avisos{S("NOTA FISCAL 000231 SERIE 1 EM DUPLICIDADE"), S("CFOP 5102 TROCADO POR 6102")};
    sintegra::coletores().ECF = [&](db::Conexao &, const shell::Sessao &, const sintegra::OpcoesGeracao &,
                                    sintegra::TDMSintegra &dm) {
        for (const QString &a : avisos) {
            dm.PAdicionaErro(a);
        }
    };
    const struct
    {
        QPushButton *impressao::TTelaImp::*botao;
        int previas;
    } casos[] = {{&impressao::TTelaImp::BtCancelar, 0}, {&impressao::TTelaImp::BtVisualizar, 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.previas);
        previas = 0;
        previa.clear();
        abre(new TFGeraSintegra);
        preencheValidos();
        form->ckECF->setChecked(true);
        form->MostraMensagens->setChecked(true);
        QTimer::singleShot(0, [b = c.botao] {
            QTRY_VERIFY(impressao::TelaImp()->isVisible());
            (impressao::TelaImp()->*b)->click();
        });
        EXPECT_TRUE(form->BtGerarClick());
        EXPECT_EQ(previas, c.previas);
    }
    sintegra::coletores().ECF = {};
    impressao::defineApresentadorPreview(anterior);
    impressao::conexaoImpressao() = nullptr;
    const QString texto = previa.join(u'\n');
    EXPECT_TRUE(texto.contains(S("DIVERGÊNCIAS NA GERAÇÃO DO ARQUIVO SINTEGRA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(S("POSTO ESTRELA")) || texto.contains(S("AUTO POSTO ESTRELA")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(S("EMISSAO: ") + QDate::currentDate().toString(S("dd/MM/yyyy"))));
    EXPECT_TRUE(texto.contains(S("MENSAGENS")));
    const int primeira = int(previa.indexOf(avisos[0]));
    ASSERT_GE(primeira, 0) << texto.toStdString();
    EXPECT_EQ(previa.value(primeira + 1), avisos[1]);
    EXPECT_EQ(previa.value(primeira + 2), QString(120, u'='));
}

// With CORVANE_OLHAR_TELA=1 the run waits in real windows (the prompt, the preview) for a person: the
// form is filled, a run with two warnings starts, and the test ends when every window is closed.
TEST_F(GeraSintegraTela, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    TFGeraSintegra::imprimeDivergencias() = motor;
    shell::globais().NomeFilialAtual = S("POSTO ESTRELA");
    shell::globais().TituloSistema = S("CORVANE POSTO");
    impressao::conexaoImpressao() = [this] { return conexao.get(); };
    impressao::TelaImp();
    impressao::instalaPreview();
    sintegra::coletores().ECF = [](db::Conexao &, const shell::Sessao &, const sintegra::OpcoesGeracao &,
                                   sintegra::TDMSintegra &dm) {
        dm.PAdicionaErro(S("NOTA FISCAL 000231 SERIE 1 EM DUPLICIDADE"));
        dm.PAdicionaErro(S("CFOP 5102 TROCADO POR 6102"));
    };
    preencheValidos();
    form->ckECF->setChecked(true);
    form->MostraMensagens->setChecked(true);
    QTest::qWait(qEnvironmentVariableIntValue("CORVANE_OLHAR_ESPERA") > 0
                     ? qEnvironmentVariableIntValue("CORVANE_OLHAR_ESPERA")
                     : 3000);
    form->BtGerarClick();
    const auto nenhumaAberta = [] {
        const QWidgetList janelas = QApplication::topLevelWidgets();
        return std::none_of(janelas.begin(), janelas.end(), [](QWidget *w) { return w->isVisible(); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(nenhumaAberta(), 120000);
    sintegra::coletores().ECF = {};
    impressao::defineApresentadorPreview({});
    impressao::conexaoImpressao() = nullptr;
}

// At its smallest size, with every option group shown, no group is squeezed below what it needs.
TEST_F(GeraSintegraTela, MenorTamanhoMostraTodosOsGrupos)
{
    form->ckECF->setChecked(true);
    form->GeraInventario->setChecked(true);
    form->EstAtualOuEmData->button(1)->setChecked(true);
    form->rgPrecoInventario->button(1)->setChecked(true);
    QCoreApplication::processEvents();
    form->resize(form->minimumSize());
    QCoreApplication::processEvents();
    for (QGroupBox *g : form->findChildren<QGroupBox *>()) {
        if (!g->isVisibleTo(form)) {
            continue;
        }
        SCOPED_TRACE(g->title().toStdString());
        EXPECT_GE(g->height(), g->minimumSizeHint().height());
    }
    EXPECT_LE(form->minimumSize().height(), 680) << "fits a 1366x768 screen under the main window's bars";
}

TEST_F(GeraSintegraTela, EscLimpaOuFecha)
{
    form->DataIni->setFocus();
    digita(S("15032010"));
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(shell::FSomenteNumeros(form->DataIni->text()), QString());
    form->ckECF->setChecked(false);
    EXPECT_FALSE(form->Registro60->isVisible());
    EXPECT_FALSE(form->Reg60d->isChecked());
    tecla(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

} // namespace
