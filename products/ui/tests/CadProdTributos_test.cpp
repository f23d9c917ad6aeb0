#include "products/ui/CadProd.h"
#include "products/ui/PaginasProduto.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace produtos;

// The tax tab of the product form: the regional and miscellaneous frames, the output substitution
// boxes and their percentages, where Enter goes from the last fields of the substitution page.
namespace {

class CadProdTributosTest : public teste::FormTeste<TFCdProd>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        shell::globais().DataMovAtual = QStringLiteral("10/01/2026");
        for (const char *sql :
             {"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ') "
              "MATCHING (CODEMPRESA)",
              "UPDATE PARACAD SET SUBSTRIBSAIDA = 'S', ICMSPORREGIAO = 'S'",
              "UPDATE OR INSERT INTO CST (CODTRIBUT, ISENTOOUTRAS) VALUES ('000', 'N') MATCHING (CODTRIBUT)",
              "UPDATE OR INSERT INTO CST (CODTRIBUT, ISENTOOUTRAS) VALUES ('040', 'S') MATCHING (CODTRIBUT)",
              "INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO) VALUES ('007', 'ISENTO')",
              "INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5102', 'VENDA')",
              "INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('6102', 'VENDA FORA')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, UNIDADEENT, UNIDADESAIDA, "
              "CODTRIBUT00, ALIQICMSREG00, BASEICMSREG00, PRECO) VALUES ('000030', 'ADUBO', 'S', 'R', "
              "'UN', 'UN', '040', 18, 100, 40)"})
            conexao->executarDireto(QString::fromUtf8(sql));
        abre(new TFCdProd(nullptr, conexao.get()));
    }
    void reabre()
    {
        delete form.data();
        abre(new TFCdProd(nullptr, conexao.get()));
    }
    // The product on screen in Alteração; the Enter that showed it is no longer the last key, as
    // when the clerk goes on with the mouse.
    void altera()
    {
        tecla(Qt::Key_F3);
        chave("30");
        tecla(Qt::Key_Shift);
        ASSERT_EQ(campo("Descricao")->text(), QStringLiteral("ADUBO"))
            << mensagens.textos().join(u'|').toStdString();
    }
    QLineEdit *campo(const char *nome) { return form->edit(QLatin1String(nome)); }
    shell::EditorValor *valor(const char *nome) { return qobject_cast<shell::EditorValor *>(campo(nome)); }
    QCheckBox *caixa(const char *nome) { return form->caixa(QLatin1String(nome)); }
    QString foco() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // The tax tab's page holding `w` in front, and `w` focused, as the clerk clicks it.
    void focaNoTributario(QWidget *w, const QString &subpagina)
    {
        form->PageProdutos->setCurrentWidget(form->DadosTrib->parentWidget());
        for (int i = 0; i < form->DadosTrib->count(); ++i)
            if (form->DadosTrib->tabText(i) == subpagina)
                form->DadosTrib->setCurrentIndex(i);
        QCoreApplication::processEvents();
        w->setFocus();
        QCoreApplication::processEvents();
    }
    QLabel *rotulo(QWidget *w)
    {
        for (QLabel *l : form->findChildren<QLabel *>())
            if (l->buddy() == w)
                return l;
        return nullptr;
    }
    QString frameDe(QWidget *w)
    {
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (auto *g = qobject_cast<QGroupBox *>(p))
                return g->title();
        return {};
    }
};

const struct
{
    const char *caixa, *base, *icms, *legenda;
} kTrios[] = {
    {"SubsTribSaida", "PercBaseSubsTribSaida", "PercIcmsSubsTribSaida", "Icms Subs. Tribut. Saída"},
    {"SubsTribSaidaReg1", "PercBaseSubsTribSaidaReg1", "PercIcmsSubsTribSaidaReg1",
     "Icms Subs. Tribut. Saída Reg. 01"},
    {"SubsTribSaidaReg2", "PercBaseSubsTribSaidaReg2", "PercIcmsSubsTribSaidaReg2",
     "Icms Subs. Tribut. Saída Reg. 02"},
    {"SubsTribSaidaPF", "PercBaseSubsTribSaidaPF", "PercIcmsSubsTribSaidaPF",
     "Icms Subs. Tribut. Saída PF Dentro Uf"},
    {"SubsTribSaidaPFFora", "PercBaseSubsTribSaidaPFFora", "PercIcmsSubsTribSaidaPFFora",
     "Icms Subs. Tribut. Saída PF Fora Uf"},
};

// The frames of the main tax page hold their fields and boxes.
TEST_F(CadProdTributosTest, QuadrosDaPaginaPrincipal)
{
    const std::pair<const char *, const char *> casos[] = {
        {"AliqIcmsReg01", "Reg. 01"},
        {"Mensagem01", "Reg. 01"},
        {"CodTribut02", "Reg. 02"},
        {"AliqIcmsDiversos", "Icms para Pessoa Física(Exceto Produtor Rural)"},
        {"MensagemDiversos", "Icms para Pessoa Física(Exceto Produtor Rural)"},
        {"CstPis", "PIS/COFINS Não-Cumulativo"},
        {"AliqCofins", "PIS/COFINS Não-Cumulativo"},
    };
    for (const auto &[nome, quadro] : casos)
        EXPECT_EQ(frameDe(campo(nome)), S(quadro)) << nome;
    for (const char *n : {"ChbME", "ChbEPP", "ChbMPR", "ChbPRPP", "ChbPR", "ChbCredPresumido"})
        EXPECT_EQ(frameDe(caixa(n)), S("Icms para Pessoa Física(Exceto Produtor Rural)")) << n;
    for (const char *n : {"ckPisSt", "ckCofinsSt"})
        EXPECT_EQ(frameDe(caixa(n)), S("PIS/COFINS Não-Cumulativo")) << n;
    EXPECT_EQ(caixa("ChbCredPresumido")->text(), S("Optante cred. presumido"));
    EXPECT_EQ(form->Complementos->TipoLista->title(), S("Tipo de Lista (Produtos Farmacêuticos)"));
}

// Each output substitution box enables its two percentages; unticked, it zeroes and locks them.
// A stored box comes back ticked with its percentages open.
TEST_F(CadProdTributosTest, SubstituicaoNaSaidaLigaEZeraOsPercentuais)
{
    altera();
    for (const auto &t : kTrios) {
        SCOPED_TRACE(t.caixa);
        EXPECT_EQ(caixa(t.caixa)->text(), S(t.legenda));
        for (const char *n : {t.base, t.icms}) {
            EXPECT_FALSE(campo(n)->isEnabled()) << n;
            EXPECT_FALSE(rotulo(campo(n))->isEnabled()) << n;
        }
        caixa(t.caixa)->click();
        for (const char *n : {t.base, t.icms}) {
            EXPECT_TRUE(campo(n)->isEnabled()) << n;
            EXPECT_TRUE(rotulo(campo(n))->isEnabled()) << n;
        }
        campo(t.base)->setText(QStringLiteral("61,3500"));
        campo(t.icms)->setText(QStringLiteral("18,0000"));
        caixa(t.caixa)->click();
        for (const char *n : {t.base, t.icms}) {
            EXPECT_EQ(valor(n)->valor(), D("0")) << n;
            EXPECT_FALSE(campo(n)->isEnabled()) << n;
        }
    }
    conexao->executarDireto(QStringLiteral(
        "UPDATE PRODUTO SET SUBSTRIBSAIDAR2 = 'S', PERCBASESUBSTRIBSAIDAR2 = 40 WHERE CODPROD = '000030'"));
    tecla(Qt::Key_Escape);
    altera();
    EXPECT_TRUE(caixa("SubsTribSaidaReg2")->isChecked());
    EXPECT_TRUE(campo("PercBaseSubsTribSaidaReg2")->isEnabled());
    EXPECT_EQ(valor("PercBaseSubsTribSaidaReg2")->valor(), D("40"));
    EXPECT_FALSE(campo("PercBaseSubsTribSaidaReg1")->isEnabled());
}

// What the tab's new frames and boxes hold is saved to its columns and shown again.
TEST_F(CadProdTributosTest, CamposGravadosEMostradosDeNovo)
{
    altera();
    const struct
    {
        const char *campo, *digitado, *coluna, *gravado;
    } textos[] = {
        {"AliqIcmsReg01", "7", "ALIQICMSREG01", "7"},
        {"BaseIcmsReg01", "61,11", "BASEICMSREG01", "61.11"},
        {"CodTribut01", "040", "CODTRIBUT01", "040"},
        {"Mensagem01", "007", "MENSAGEM01", "007"},
        {"AliqIcmsReg02", "12", "ALIQICMSREG02", "12"},
        {"BaseIcmsReg02", "100", "BASEICMSREG02", "100"},
        {"CodTribut02", "000", "CODTRIBUT02", "000"},
        {"AliqIcmsDiversos", "4", "ALIQICMSDIVERSOS", "4"},
        {"BaseIcmsDiversos", "33,33", "BASEICMSDIVERSOS", "33.33"},
        {"CodTributDiversos", "040", "CODTRIBUTDIVERSOS", "040"},
        {"PercBaseSubsTribSaida", "140,5", "PERCBASESUBSTRIBSAIDA", "140.5"},
        {"PercIcmsSubsTribSaidaReg1", "17,25", "PERCICMSSUBSTRIBSAIDAR1", "17.25"},
        {"PercBaseSubsTribSaidaPF", "35,1234", "PERCBASESUBSTRIBSAIDAR3", "35.1234"},
        {"PercIcmsSubsTribSaidaPFFora", "12", "PERCICMSSUBSTRIBSAIDAR4", "12"},
    };
    const std::pair<const char *, const char *> marcadas[] = {
        {"SubsTribSaida", "SUBSTRIBSAIDA"},
        {"SubsTribSaidaReg1", "SUBSTRIBSAIDAR1"},
        {"SubsTribSaidaPF", "SUBSTRIBSAIDAR3"},
        {"SubsTribSaidaPFFora", "SUBSTRIBSAIDAR4"},
    };
    for (const auto &[nome, coluna] : marcadas)
        caixa(nome)->click();
    for (const char *n : {"ChbEPP", "ChbPR", "ChbCredPresumido"})
        caixa(n)->click();
    for (const auto &t : textos)
        campo(t.campo)->setText(QString::fromUtf8(t.digitado));
    form->Complementos->TipoLista->findChildren<QRadioButton *>().at(2)->click();
    form->BtOkClick();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();

    const db::Linha p =
        conexao->consultar(QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = '000030'")).primeira();
    for (const auto &t : textos) {
        if (valor(t.campo))
            EXPECT_EQ(p.decimal(QString::fromLatin1(t.coluna)), D(t.gravado)) << t.coluna;
        else
            EXPECT_EQ(p.texto(QString::fromLatin1(t.coluna)).trimmed(), QLatin1String(t.gravado)) << t.coluna;
    }
    for (const auto &[nome, coluna] : marcadas)
        EXPECT_EQ(p.texto(QString::fromLatin1(coluna)).trimmed(), QStringLiteral("S")) << coluna;
    EXPECT_EQ(p.texto(u"SUBSTRIBSAIDAR2").trimmed(), QStringLiteral("N"));
    EXPECT_EQ(p.texto(u"TIPODIVERSOS").trimmed(), QStringLiteral("256"));
    EXPECT_EQ(p.texto(u"TIPOLISTA").trimmed(), QStringLiteral("2"));

    reabre();
    tecla(Qt::Key_F5);
    chave("30");
    for (const auto &t : textos) {
        if (shell::EditorValor *v = valor(t.campo))
            EXPECT_EQ(v->valor(), D(t.gravado)) << t.campo;
        else
            EXPECT_EQ(campo(t.campo)->text(), QLatin1String(t.gravado)) << t.campo;
    }
    for (const auto &[nome, coluna] : marcadas)
        EXPECT_TRUE(caixa(nome)->isChecked()) << nome;
    EXPECT_FALSE(caixa("SubsTribSaidaReg2")->isChecked());
    for (const char *n : {"ChbEPP", "ChbPR", "ChbCredPresumido"})
        EXPECT_TRUE(caixa(n)->isChecked()) << n;
    for (const char *n : {"ChbME", "ChbMPR", "ChbPRPP"})
        EXPECT_FALSE(caixa(n)->isChecked()) << n;
    EXPECT_EQ(form->Complementos->tipoLista(), 2);
}

// A CST 000 on a regional or miscellaneous set needs its rate, then its base: Ok refuses with the
// set's field focused on its page.
TEST_F(CadProdTributosTest, Cst000DosConjuntosNoOk)
{
    const struct
    {
        const char *aliq, *base, *cst, *aliquota, *baseIcms, *texto, *foco;
    } casos[] = {
        {"AliqIcmsReg01", "BaseIcmsReg01", "CodTribut01", "0", "100",
         "Para o código de CST 000 a alíquota de Icms deve ser maior que zero.", "AliqIcmsReg01"},
        {"AliqIcmsReg02", "BaseIcmsReg02", "CodTribut02", "12", "0",
         "Para o código de CST 000 a Base Icms deve ser maior que zero.", "BaseIcmsReg02"},
        {"AliqIcmsDiversos", "BaseIcmsDiversos", "CodTributDiversos", "0", "0",
         "Para o código de CST 000 a alíquota de Icms deve ser maior que zero.", "AliqIcmsDiversos"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cst);
        altera();
        campo(c.cst)->setText(QStringLiteral("000"));
        campo(c.aliq)->setText(QLatin1String(c.aliquota));
        campo(c.base)->setText(QLatin1String(c.baseIcms));
        form->PageProdutos->setCurrentIndex(0);
        mensagens.limpa();
        form->BtOkClick();
        QCoreApplication::processEvents();
        EXPECT_EQ(mensagens.textos(), QStringList{S(c.texto)});
        EXPECT_EQ(form->Modo(), shell::ModoTela::Alteracao);
        EXPECT_EQ(foco(), QLatin1String(c.foco));
        EXPECT_EQ(form->PageProdutos->currentWidget(), form->DadosTrib->parentWidget());
        EXPECT_EQ(form->DadosTrib->tabText(form->DadosTrib->currentIndex()), S("Dados Principais"));
        tecla(Qt::Key_Escape);
    }
}

// Enter from the last fields of the substitution page, by the settings: the next field, the output
// CFOPs where the installation has them, else the manufacturer on the prices page; the last CFOP
// goes there once its check passes, and stays on a refusal; Tab takes it there unchecked.
TEST_F(CadProdTributosTest, EnterNoFimDaSubstituicao)
{
    const struct
    {
        const char *campo;
        bool marcado;         // SubsTribSaidaPFFora ticked first
        const char *digitado; // typed in the field before Enter
        bool icmsLucro, importaCfop;
        const char *destino;
        const char *recusa;
        bool tab = false; // left with Tab instead of Enter
    } casos[] = {
        {"SubsTribSaidaPFFora", true, "", false, false, "PercBaseSubsTribSaidaPFFora", nullptr},
        {"SubsTribSaidaPFFora", false, "", true, false, "PercIcmMargemLucro", nullptr},
        {"SubsTribSaidaPFFora", false, "", false, false, "CodFabric", nullptr},
        {"SubsTribSaidaPFFora", false, "", false, true, "CFOPDentroUF", nullptr},
        {"PercIcmsSubsTribSaidaPFFora", true, "12", true, true, "PercIcmMargemLucro", nullptr},
        {"PercIcmsSubsTribSaidaPFFora", true, "12", false, true, "CFOPDentroUF", nullptr},
        {"PercIcmsSubsTribSaidaPFFora", true, "12", false, false, "CodFabric", nullptr},
        {"PercIcmMargemLucro", false, "0", true, false, "CodFabric", nullptr},
        {"PercIcmMargemLucro", false, "30", true, false, "AliqInternaIcmLucro", nullptr},
        {"CFOPForaUF", false, "6102", false, true, "CodFabric", nullptr},
        {"CFOPForaUF", false, "5102", false, true, "CFOPForaUF",
         "CFOP para fora do estado, o campo deve começar com 6."},
        {"CFOPForaUF", false, "5102", false, true, "CodFabric", nullptr, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.campo << " " << c.marcado << " " << c.digitado << " "
                                        << c.icmsLucro << c.importaCfop << c.tab);
        conexao->executarDireto(QStringLiteral("UPDATE PARAFAT SET USARICMLUCROPRODUTO = '%1'")
                                    .arg(c.icmsLucro ? QStringLiteral("S") : QStringLiteral("N")));
        conexao->executarDireto(QStringLiteral("DELETE FROM PARANF"));
        conexao->executarDireto(QStringLiteral("INSERT INTO PARANF (IMPORTACFOPORCPDV) VALUES ('%1')")
                                    .arg(c.importaCfop ? QStringLiteral("S") : QStringLiteral("N")));
        reabre();
        EXPECT_EQ(campo("PercIcmMargemLucro")->isHidden(), !c.icmsLucro);
        altera();
        if (c.marcado)
            caixa("SubsTribSaidaPFFora")->click();
        const bool outros = QLatin1String(c.campo) == u"CFOPForaUF";
        QWidget *w = QLatin1String(c.campo) == u"SubsTribSaidaPFFora" ? static_cast<QWidget *>(caixa(c.campo))
                                                                      : campo(c.campo);
        focaNoTributario(w, outros ? S("Outros") : S("Substituição Tributária"));
        ASSERT_EQ(foco(), QLatin1String(c.campo));
        if (auto *e = qobject_cast<QLineEdit *>(w); e && *c.digitado) {
            e->selectAll();
            digita(QString::fromUtf8(c.digitado));
        }
        mensagens.limpa();
        tecla(c.tab ? Qt::Key_Tab : Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(foco(), QLatin1String(c.destino)) << mensagens.textos().join(u'|').toStdString();
        EXPECT_TRUE(campo(c.destino)->isVisible());
        if (c.recusa)
            EXPECT_EQ(mensagens.textos(), QStringList{S(c.recusa)});
        else
            EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    }
}

} // namespace
