#include "products/ui/Classificacao.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace produtos;
using shell::Botao;

namespace {

// Two manufacturers, the first with its CNPJ stored without punctuation.
class FabricantesFormTest : public teste::FormTeste<TFCdFabri>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        conexao->executarDireto(QStringLiteral(
            "INSERT INTO CADFABR (CODFABRIC, DESCRICAO, CGCCPF) VALUES ('00001', 'ACME', '11222333000181')"));
        conexao->executarDireto(
            QStringLiteral("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00002', 'BETA')"));
        abre(new TFCdFabri);
    }
    QLineEdit *campo(const char *nome)
    {
        return qobject_cast<QLineEdit *>(form->editor(QLatin1String(nome)));
    }
    QString codigo() { return qobject_cast<QLineEdit *>(form->CampoChave())->text(); }
    void clicaOk()
    {
        QTest::mouseClick(form->botao(Botao::Ok), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QString fabricantes()
    {
        QStringList s;
        for (const db::Linha &l : conexao->consultar(
                 QStringLiteral("SELECT CODFABRIC, DESCRICAO, CGCCPF FROM CADFABR ORDER BY CODFABRIC")))
            s << l.texto(u"CODFABRIC") + u' ' + l.texto(u"DESCRICAO") + u' ' + l.texto(u"CGCCPF");
        return s.join(u',');
    }
};

const QString Antes = QStringLiteral("00001 ACME 11222333000181,00002 BETA ");

// The CNPJ's checks on Ok as well as on Enter: its length, its check digits (the wrong CNPJ
// emptied on Enter) and a CNPJ another manufacturer has, compared by its digits, in Alteração too.
TEST_F(FabricantesFormTest, CnpjConferidoNoOkENoEnter)
{
    const struct
    {
        Qt::Key modo;
        const char *codigo, *cnpj;
        bool enter;
        const char *mensagem, *resta, *depois;
    } casos[] = {
        {Qt::Key_F2, "", "1122233300018", false, "CNPJ incompleto !", "11.222.333/0001-8", ""},
        {Qt::Key_F2, "", "11222333000182", false, "CNPJ Inválido!", "11.222.333/0001-82", ""},
        {Qt::Key_F2, "", "11222333000182", true, "CNPJ Inválido!", "../-", ""},
        {Qt::Key_F2, "", "11222333000181", false, "CNPJ já cadastrado !", "11.222.333/0001-81", ""},
        {Qt::Key_F2, "", "11222333000181", true, "CNPJ já cadastrado !", "../-", ""},
        {Qt::Key_F3, "2", "11222333000181", false, "CNPJ já cadastrado !", "11.222.333/0001-81", ""},
        {Qt::Key_F3, "1", "11222333000181", false, "", "", "00001 NOVA 11.222.333/0001-81,00002 BETA "},
        {Qt::Key_F2, "", "45997418000153", false, "", "",
         "00001 NOVA 11.222.333/0001-81,00002 BETA ,00003 NOVA 45.997.418/0001-53"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.cnpj);
        tecla(c.modo);
        if (*c.codigo)
            chave(c.codigo);
        ASSERT_EQ(QApplication::focusWidget(), campo("CGCCPF"));
        campo("CGCCPF")->selectAll();
        QTest::keyClicks(campo("CGCCPF"), QLatin1String(c.cnpj));
        if (c.enter)
            tecla(Qt::Key_Return);
        else {
            campo("DESCRICAO")->setText(QStringLiteral("NOVA"));
            clicaOk();
        }
        EXPECT_EQ(mensagens.textos(),
                  *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
        if (*c.mensagem) {
            EXPECT_EQ(campo("CGCCPF")->text(), QString::fromLatin1(c.resta));
            EXPECT_EQ(QApplication::focusWidget(), campo("CGCCPF"));
        }
        EXPECT_EQ(fabricantes(), *c.depois ? QString::fromLatin1(c.depois) : Antes);
        mensagens.limpa();
        tecla(Qt::Key_Escape);
        ASSERT_TRUE(form);
        ASSERT_EQ(status(), QString());
    }
}

// F5 while a code is asked for: the CNPJ typed, however the stored one is punctuated, stands for
// the manufacturer's code in Alteração (opened for change), Consulta (browsed) and Exclusão
// (deleted after the question); an unknown or short one is refused and nothing is opened.
TEST_F(FabricantesFormTest, F5ProcuraPeloCnpj)
{
    const struct
    {
        Qt::Key modo;
        const char *cnpj;
        bool ok;
        const char *mensagem, *codigo, *estado;
    } casos[] = {
        {Qt::Key_F3, "11222333000181", false, "", "00001", "Alteração"},
        {Qt::Key_F3, "11222333000181", true, "", "00001", "Alteração"},
        {Qt::Key_F3, "45997418000153", false, "Forncecedor não cadastrado !", "", "Alteração"},
        {Qt::Key_F3, "1122233300018", false, "CNPJ incompleto !", "", "Alteração"},
        {Qt::Key_F5, "11222333000181", false, "", "00001", "Consulta"},
        {Qt::Key_F4, "11222333000181", false, "Confirma Exclusão?", "", "Exclusão"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.cnpj) + (c.ok ? " Ok" : " Enter"));
        tecla(c.modo);
        tecla(Qt::Key_F5);
        ASSERT_TRUE(form->PesquisaCnpjArmada());
        ASSERT_EQ(QApplication::focusWidget(), campo("CGCCPF"));
        QTest::keyClicks(campo("CGCCPF"), QLatin1String(c.cnpj));
        if (c.ok)
            clicaOk();
        else
            tecla(Qt::Key_Return);
        EXPECT_EQ(mensagens.textos(),
                  *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
        EXPECT_EQ(codigo(), QString::fromLatin1(c.codigo));
        EXPECT_EQ(status(), QString::fromUtf8(c.estado));
        if (*c.codigo) {
            EXPECT_EQ(campo("DESCRICAO")->text(), QStringLiteral("ACME"));
            EXPECT_EQ(campo("DESCRICAO")->isEnabled(), c.modo == Qt::Key_F3);
        }
        mensagens.limpa();
        tecla(Qt::Key_Escape);
        ASSERT_TRUE(form);
    }
    EXPECT_EQ(fabricantes(), QStringLiteral("00002 BETA "));

    // Once found, the change is saved to that manufacturer.
    conexao->executarDireto(QStringLiteral(
        "INSERT INTO CADFABR (CODFABRIC, DESCRICAO, CGCCPF) VALUES ('00003', 'GAMA', '45.997.418/0001-53')"));
    tecla(Qt::Key_F3);
    tecla(Qt::Key_F5);
    QTest::keyClicks(campo("CGCCPF"), QStringLiteral("45997418000153"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), campo("CGCCPF"));
    campo("DESCRICAO")->setText(QStringLiteral("GAMA LTDA"));
    clicaOk();
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(fabricantes(), QStringLiteral("00002 BETA ,00003 GAMA LTDA 45.997.418/0001-53"));
}

} // namespace
