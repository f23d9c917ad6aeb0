#include "products/ui/ClassesFiscais.h"
#include "shell/cadastro/Cadastro.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace produtos;
using shell::Botao;

namespace {

// Two classes, "005" used by a product.
class ClassesFiscaisFormTest : public teste::FormTeste<TFCdClasFi>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        conexao->executarDireto(
            QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODNBM, ALIQIPI, CODIGONCM) "
                           "VALUES ('005', '2203.00.00', 5, '22030000')"));
        conexao->executarDireto(QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODNBM, ALIQIPI) "
                                               "VALUES ('A1', '2710.12.59', 12)"));
        conexao->executarDireto(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, CODCLASFIS) VALUES ('000001', '005')"));
    }
    void TearDown() override
    {
        shell::globais().UsarIntegracao = false;
        FormTeste::TearDown();
    }
    QLineEdit *campo(const char *nome)
    {
        return qobject_cast<QLineEdit *>(form->editor(QLatin1String(nome)));
    }
    QString texto(const char *nome) { return campo(nome)->text(); }
    // The mouse on Ok: the button takes the focus as it does for the clerk.
    void clicaOk()
    {
        QTest::mouseClick(form->botao(Botao::Ok), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QString linha(const char *codigo)
    {
        const db::Resultado r = conexao->consultar(
            QStringLiteral(
                "SELECT CODNBM, ALIQIPI, CODIGONCM, PISCONFRETIDO FROM CLASFISC WHERE CODCLASFIS = :P"),
            {{QStringLiteral("P"), QString::fromLatin1(codigo)}});
        if (r.vazio())
            return QStringLiteral("-");
        const db::Linha &l = r.primeira();
        return QStringList{l.texto(u"CODNBM"), l.texto(u"ALIQIPI"), l.texto(u"CODIGONCM"),
                           l.texto(u"PISCONFRETIDO")}
            .join(u'|');
    }
    int quantidade(const char *tabela)
    {
        return int(
            conexao->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(tabela)))
                .primeira()
                .inteiro(u"N"));
    }
};

// A class typed from the keyboard: a numeric code padded, a letter code kept in capitals, an empty
// IPI saved as 0, the PIS/COFINS choice as its position ("Não Retido" unless another is chosen);
// a class without NCM refused at Ok and not saved.
TEST_F(ClassesFiscaisFormTest, InclusaoPeloTeclado)
{
    const struct
    {
        const char *codigo, *nbm, *ipi, *ncm, *pis, *mensagem, *gravado, *linha;
    } casos[] = {
        {"12", "3901.10.10", "7", "39011010", "", "", "012", "3901.10.10|7|39011010|1"},
        {"b2", "3901.10.20", "", "39011020", "R", "", "B2", "3901.10.20|0|39011020|0"},
        {"9", "3901.10.30", "1", "", "M", "Código NCM não pode ficar em branco.", "009", "-"},
    };
    abre(new TFCdClasFi);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        tecla(Qt::Key_F2);
        ASSERT_EQ(status(), QStringLiteral("Inclusão"));
        chave(c.codigo);
        EXPECT_EQ(qobject_cast<QLineEdit *>(form->CampoChave())->text(), QString::fromLatin1(c.gravado));
        chave(c.nbm);
        chave(c.ipi);
        chave(c.ncm);
        EXPECT_EQ(QApplication::focusWidget(), form->editor(QStringLiteral("PISCONFRETIDO")));
        if (*c.pis)
            QTest::keyClicks(QApplication::focusWidget(), QLatin1String(c.pis));
        tecla(Qt::Key_F9);
        EXPECT_EQ(mensagens.textos(),
                  *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
        EXPECT_EQ(linha(c.gravado), QString::fromUtf8(c.linha));
        mensagens.limpa();
        tecla(Qt::Key_Escape);
    }
}

// Leaving the NBM code or the IPI rate with Enter checks it there and keeps the focus on it.
TEST_F(ClassesFiscaisFormTest, SaidaComEnterRecusaNbmEIpi)
{
    const struct
    {
        const char *nbm, *ipi, *mensagem, *campo, *resta;
    } casos[] = {
        {"2203.00.00", nullptr, "Código NBM já cadastrado!", "CODNBM", ""},
        {"", nullptr, "Código NBM não pode ficar em branco!", "CODNBM", ""},
        {"3901.10.10", "-5", "Alíquota de IPI não pode ser negativa!", "ALIQIPI", "0"},
    };
    abre(new TFCdClasFi);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        tecla(Qt::Key_F2);
        chave("7");
        chave(c.nbm);
        if (c.ipi)
            chave(c.ipi);
        QCoreApplication::processEvents();
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(QApplication::focusWidget(), form->editor(QLatin1String(c.campo)));
        EXPECT_EQ(texto(c.campo), QString::fromLatin1(c.resta));
        EXPECT_EQ(linha("007"), QStringLiteral("-"));
        mensagens.limpa();
        tecla(Qt::Key_Escape);
    }
}

// Ok right after the code: in Alteração the class is shown and saved as it is (with its integration
// row), in Exclusão it is deleted after the question, in Consulta it is shown to be browsed, also
// without an NCM code. Another class's NBM is refused and the class shown is the one changed.
TEST_F(ClassesFiscaisFormTest, OkLogoAposOCodigo)
{
    shell::globais().UsarIntegracao = true;
    abre(new TFCdClasFi);

    tecla(Qt::Key_F3);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    clicaOk(); // only loads the class
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(texto("CODNBM"), QStringLiteral("2203.00.00"));
    EXPECT_EQ(quantidade("MVINTEG"), 0);
    clicaOk(); // saves it as it is
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(linha("005"), QStringLiteral("2203.00.00|5|22030000|1"));
    EXPECT_EQ(quantidade("MVINTEG"), 1);

    tecla(Qt::Key_F3);
    chave("5");
    EXPECT_EQ(QApplication::focusWidget(), campo("CODNBM"));
    campo("CODNBM")->clear();
    chave("2710.12.59");
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Código NBM já cadastrado!")});
    QTest::keyClicks(campo("CODNBM"), QStringLiteral("2203.00.99"));
    clicaOk();
    EXPECT_EQ(linha("005"), QStringLiteral("2203.00.99|5|22030000|1"));
    EXPECT_EQ(linha("A1"), QStringLiteral("2710.12.59|12||1"));
    tecla(Qt::Key_Escape);
    mensagens.limpa();

    tecla(Qt::Key_F5);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a1"));
    clicaOk();
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(texto("CODNBM"), QStringLiteral("2710.12.59"));
    EXPECT_TRUE(form->botao(Botao::Proximo)->isVisible());
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F4);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a1"));
    clicaOk();
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("Confirma exclusão desta classificação fiscal?")});
    EXPECT_EQ(linha("A1"), QStringLiteral("-"));
    EXPECT_EQ(status(), QStringLiteral("Exclusão"));
}

// Alteração and Exclusão follow the level on a class found by Consulta and one chosen in the
// search grid, and so does the grid's Delete; a class a product uses is never deleted.
TEST_F(ClassesFiscaisFormTest, NivelDeAcessoEmCadaCaminho)
{
    const struct
    {
        const char *usuario, *nivel;
        bool altera, exclui;
    } casos[] = {{"CAIO", "1", false, false}, {"BETO", "2", true, false}, {"ADMIN", "3", true, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nivel);
        shell::globais().UsuarioAtual = QLatin1String(c.usuario);
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(QStringLiteral("FCdClasFi"), QLatin1String(c.nivel));
        abre(new TFCdClasFi);

        tecla(Qt::Key_F5);
        chave("a1");
        EXPECT_EQ(form->botao(Botao::Alterar)->isEnabled(), c.altera);
        EXPECT_EQ(form->botao(Botao::Excluir)->isEnabled(), c.exclui);
        tecla(Qt::Key_Escape);

        tecla(Qt::Key_F8);
        ASSERT_TRUE(form->GridPesq()->isVisible());
        tecla(Qt::Key_Down);
        tecla(Qt::Key_Return);
        EXPECT_EQ(texto("CODNBM"), QStringLiteral("2710.12.59"));
        EXPECT_EQ(form->botao(Botao::Alterar)->isEnabled(), c.altera);
        EXPECT_EQ(form->botao(Botao::Excluir)->isEnabled(), c.exclui);
        tecla(Qt::Key_Escape);

        tecla(Qt::Key_F8);
        tecla(Qt::Key_Delete); // "005", used by a product
        tecla(Qt::Key_Down);
        tecla(Qt::Key_Delete); // "A1"
        EXPECT_EQ(linha("005"), QStringLiteral("2203.00.00|5|22030000|1"));
        EXPECT_EQ(linha("A1") == QStringLiteral("-"), c.exclui);
        EXPECT_EQ(form->GridPesq()->rowCount(), c.exclui ? 1 : 2);
        // The refusal comes before any question.
        const QStringList esperadas{QStringLiteral("A Classificação Fiscal não poderá ser excluída pois "
                                                   "existe(m) Produto(s) utilizando a mesma."),
                                    QStringLiteral("Confirma exclusão desta classificação fiscal?")};
        EXPECT_EQ(mensagens.textos(), c.exclui ? esperadas : QStringList{});
        mensagens.limpa();
        delete form.data();
    }
}

// The listing: every class in code order, the rate with two decimals under its caption.
TEST_F(ClassesFiscaisFormTest, ListaMostraAAliquotaComDecimais)
{
    std::optional<shell::PedidoLista> impresso;
    shell::impressoraListaCadastro() = [&impresso](const shell::PedidoLista &p) {
        impresso = p;
        return true;
    };
    abre(new TFCdClasFi);
    tecla(Qt::Key_F6);
    shell::impressoraListaCadastro() = nullptr;
    ASSERT_TRUE(impresso);
    EXPECT_EQ(impresso->titulo1, QStringLiteral("  Classificações Fiscais"));
    ASSERT_EQ(impresso->linhas.size(), 2u);
    EXPECT_EQ(impresso->linhas[0].textos.at(2), std::make_pair(31, QStringLiteral(" 5,00")));
    EXPECT_EQ(impresso->linhas[1].textos.at(2), std::make_pair(31, QStringLiteral("12,00")));
    EXPECT_EQ(status(), QString());
}

} // namespace
