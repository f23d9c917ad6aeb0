#include "fiscal/utilitarios/ui/AbertFecham.h"
#include "fiscal/utilitarios/ui/PaginaTermo.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormTeste.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include <optional>

using fiscal::RegistroTermo;
using fiscal::TFrmAbertFecham;

namespace {

#define S QStringLiteral

class AbertFechamTela : public teste::FormTeste<TFrmAbertFecham>
{
protected:
    std::optional<RegistroTermo> impresso;
    bool imprime = true;

    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
        conexao->executar(
            S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CIDADE, ENDERECO, NUMERO, "
              "ORDEMLMC) VALUES ('01', 'POSTO ESTRELA', 'CAMPINAS   ', 'AV BRASIL', '120', NULL) "
              "MATCHING (CODEMPRESA)"));
        TFrmAbertFecham::imprimeTermo() = [this](QWidget *, const RegistroTermo &r) {
            impresso = r;
            return imprime;
        };
        auto *f = new TFrmAbertFecham;
        f->PInicializa(*conexao);
        abre(f);
    }
    void TearDown() override
    {
        TFrmAbertFecham::imprimeTermo() = {};
        FormTeste::TearDown();
    }
    int ordemGuardada()
    {
        return int(
            conexao->consultar(S("SELECT COALESCE(ORDEMLMC, 0) AS N FROM FILIAIS WHERE CODEMPRESA = '01'"))
                .primeira()
                .inteiro(u"N"));
    }
    void preenche(const char *folhas = "200")
    {
        form->EdtNumFolha->setText(QLatin1String(folhas));
        form->EdtDistribuidora->setText(S("DISTRIBUIDORA BR"));
        form->EdtDataEmissao->defineValor(QDate(2010, 3, 5));
    }
    void escolheTermo(int id)
    {
        form->RGTermo->button(id)->click();
        QCoreApplication::processEvents();
    }
};

TEST_F(AbertFechamTela, NumeroDoLivroSoAvancaQuandoOTermoSaiu)
{
    EXPECT_EQ(form->EdtNumOrd->text(), S("1")) << "no stored number opens book 1";
    EXPECT_EQ(form->EdtDataEmissao->valor(), QDate::currentDate());
    preenche();
    imprime = false;
    EXPECT_FALSE(form->BtListaClick());
    ASSERT_TRUE(impresso);
    EXPECT_EQ(ordemGuardada(), 0) << "a cancelled print keeps the number";
    imprime = true;
    EXPECT_TRUE(form->BtListaClick());
    EXPECT_EQ(ordemGuardada(), 1);
    EXPECT_EQ(impresso->termo, S(" Abertura"));
    EXPECT_EQ(impresso->folha, 1);
    EXPECT_EQ(impresso->cidadeData, S("CAMPINAS, 05 de Março de 2010"));
    escolheTermo(1);
    EXPECT_EQ(form->EdtNumOrd->text(), S("1")) << "a closing proposes the current book";
    EXPECT_TRUE(form->BtListaClick());
    EXPECT_EQ(impresso->termo, S(" Encerramento"));
    EXPECT_EQ(impresso->folha, 200);
    EXPECT_EQ(impresso->numFolhas, S("200 ( DUZENTOS )"));
    EXPECT_TRUE(impresso->quantFolhas.startsWith(S("000200 e serviu")));
    EXPECT_EQ(ordemGuardada(), 1) << "the closing leaves it";
    escolheTermo(0);
    EXPECT_EQ(form->EdtNumOrd->text(), S("2"));
    form->EdtNumOrd->setText(S("7"));
    EXPECT_TRUE(form->BtListaClick());
    EXPECT_EQ(ordemGuardada(), 7) << "a typed number is stored as typed";
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S("|")).toStdString();
}

TEST_F(AbertFechamTela, FilialSemTanquesTemSeuTermo)
{
    preenche();
    EXPECT_TRUE(form->BtListaClick());
    ASSERT_TRUE(impresso);
    EXPECT_EQ(impresso->armazenamento, S("0"));
    EXPECT_EQ(impresso->nomeEmpresa, S("POSTO ESTRELA"));
}

TEST_F(AbertFechamTela, RecusasNaOrdemDosCampos)
{
    struct Caso
    {
        const char *ordem, *folhas, *distribuidora, *mensagem;
    } casos[] = {
        {"1 2", "200", "BR", "Campo Nº de ordem deve conter somente números."},
        {"1", "", "BR", "Campo Nº de folhas não pode ficar em branco."},
        {"1", "2 0", "BR", "Campo Nº de folhas deve conter somente números."},
        {"1", "200", "  ", "Campo distribuidora não pode ficar em branco."},
    };
    for (const Caso &c : casos) {
        mensagens.limpa();
        form->EdtNumOrd->setText(QLatin1String(c.ordem));
        form->EdtNumFolha->setText(QLatin1String(c.folhas));
        form->EdtDistribuidora->setText(QLatin1String(c.distribuidora));
        form->EdtDataEmissao->defineValor(QDate(2010, 3, 5));
        impresso.reset();
        EXPECT_FALSE(form->BtListaClick()) << c.mensagem;
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_FALSE(impresso) << "nothing printed";
    }
    form->EdtNumOrd->clear();
    form->EdtNumFolha->setText(S("200"));
    form->EdtDistribuidora->setText(S("BR"));
    EXPECT_TRUE(form->BtListaClick()) << "an empty order number is proposed again";
    EXPECT_EQ(form->EdtNumOrd->text(), S("1"));
    EXPECT_EQ(ordemGuardada(), 1);
}

TEST_F(AbertFechamTela, TecladoLetrasEEsc)
{
    form->RGTermo->button(0)->setFocus();
    tecla(Qt::Key_Right);
    EXPECT_EQ(form->RGTermo->checkedId(), 1);
    EXPECT_EQ(form->EdtNumOrd->text(), S("0")) << "the arrow keys choose the term too: the current book";
    form->EdtNumFolha->setFocus();
    digita(S("2a0b0"));
    EXPECT_EQ(form->EdtNumFolha->text(), S("200")) << "letters are dropped";
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->EdtDistribuidora);
    digita(S("br"));
    EXPECT_EQ(form->EdtDistribuidora->text(), S("BR"));
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(form->EdtNumOrd->text().isEmpty() && form->EdtNumFolha->text().isEmpty() &&
                form->EdtDistribuidora->text().isEmpty() && form->EdtDataEmissao->vazio())
        << "Esc with a field filled clears the four";
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->RGTermo->checkedId(), 1) << "the term chosen stays";
    tecla(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!form || !form->isVisible()) << "Esc with the fields empty closes";
}

TEST_F(AbertFechamTela, FalhaAoGuardarONumeroAvisa)
{
    conexao->executarDireto(S("CREATE EXCEPTION E_TESTE_ORDEM 'falha de teste'"));
    conexao->executarDireto(
        S("CREATE TRIGGER T_TESTE_ORDEM FOR FILIAIS BEFORE UPDATE AS BEGIN EXCEPTION E_TESTE_ORDEM; END"));
    preenche();
    EXPECT_FALSE(form->BtListaClick());
    EXPECT_TRUE(impresso) << "printed first";
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(S("Erro ao atualizar a ordem do LMC.\r")));
}

// Where each word stands on the PDF page, in inches from the top-left corner.
struct Palavra
{
    QString texto;
    double x, y;
};

std::vector<Palavra> palavras(const QString &pdf)
{
    QProcess p;
    p.start(S("pdftotext"), {S("-bbox"), pdf, S("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(
        S("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    std::vector<Palavra> v;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        v.push_back({m.captured(3), m.captured(1).toDouble() / 72.0, m.captured(2).toDouble() / 72.0});
    }
    return v;
}

TEST(PaginaTermo, TextosNosSeusLugaresDoPdf)
{
    if (QStandardPaths::findExecutable(S("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    teste::aplicacao();
    QTemporaryDir pasta;
    RegistroTermo r;
    r.ordemLmc = 3;
    r.termo = S(" Encerramento");
    r.folha = 200;
    r.numFolhas = S("200 ( DUZENTOS )");
    r.quantFolhas = S("000200 e serviu para o lançamento das operações");
    r.cidadeData = S("CAMPINAS, 05 de Março de 2010");
    r.distribuidora = S("DISTRIBUIDORA BR");
    r.nomeEmpresa = S("POSTOESTRELA");
    r.bairro = S("CENTRO");
    r.cep = S("13010-000");
    r.inscEst = S("110042490114");
    r.armazenamento = S("45.000");
    r.crcPrincipal = S("SP-123");
    const QString arquivo = pasta.filePath(S("termo.pdf"));
    ASSERT_TRUE(fiscal::gravaTermoPdf(arquivo, r));
    const std::vector<Palavra> v = palavras(arquivo);
    ASSERT_FALSE(v.empty());
    const auto onde = [&v](const QString &t) -> std::optional<Palavra> {
        for (const Palavra &p : v)
            if (p.texto == t)
                return p;
        // "CEP" and its value stand so close that the text comes out as one word.
        for (const Palavra &p : v)
            if (p.texto.startsWith(t))
                return p;
        return std::nullopt;
    };
    // Left edge and top of the line (the glyphs start a little below the box's top).
    struct Caso
    {
        const char *palavra;
        double x, topo;
    } casos[] = {
        {"FOLHA:", 6.6, 0.3},  {"200", 7.2, 0.3},          {"Ordem:", -1, 1.7},
        {"3", 4.4, 1.7},       {"Encerramento", 4.0, 2.0}, {"Contém", 1.21, 2.8},
        {"000200", 4.48, 3.0}, {"POSTOESTRELA", 1.5, 3.8}, {"CENTRO", 1.5, 4.4},
        {"CEP", 5.5, 4.4},     {"110042490114", 2.2, 5.3}, {"DISTRIBUIDORA", 2.9, 6.2},
        {"45.000", 3.5, 6.8},  {"SP-123", 2.0, 10.2},      {"Registrado", 0.8, 7.7},
    };
    for (const Caso &c : casos) {
        const auto p = onde(QString::fromUtf8(c.palavra));
        ASSERT_TRUE(p) << c.palavra;
        if (c.x >= 0) {
            EXPECT_NEAR(p->x, c.x, 0.1) << c.palavra; // " Encerramento" starts with its blank
        }
        EXPECT_NEAR(p->y, c.topo, 0.08) << c.palavra;
    }
    const auto cidade = onde(S("CAMPINAS,"));
    ASSERT_TRUE(cidade);
    EXPECT_NEAR(cidade->y, 8.0, 0.08);
    EXPECT_GT(cidade->x, 1.5) << "centred over 1.5 to 7.0";
    const auto registrado = onde(S("para:"));
    ASSERT_TRUE(registrado);
    EXPECT_NEAR(registrado->y, 10.72, 0.08);
}

} // namespace
