#include "clients/ui/Registros.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace clientes;
using shell::Botao;

namespace {

class RegistrosFormTest : public teste::FormTeste<shell::TFrmCadastroBasico>
{
protected:
    void SetUp() override { inicia(banco); }
    QLineEdit *campo(const char *nome)
    {
        return qobject_cast<QLineEdit *>(form->editor(QLatin1String(nome)));
    }
    QString textoChave() { return qobject_cast<QLineEdit *>(form->CampoChave())->text(); }
    void digitaChave(const char *texto)
    {
        auto *chave = qobject_cast<QLineEdit *>(form->CampoChave());
        chave->selectAll();
        QTest::keyClicks(chave, QString::fromUtf8(texto));
    }
    void preenche(const char *nome, const char *texto) { campo(nome)->setText(QString::fromUtf8(texto)); }
    void clicaOk()
    {
        QTest::mouseClick(form->botao(Botao::Ok), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QString linhas(const char *sql)
    {
        QStringList s;
        for (const db::Linha &l : conexao->consultar(QString::fromUtf8(sql)))
            s << l.texto(u"V").trimmed();
        return s.join(u',');
    }
};

TEST_F(RegistrosFormTest, ItensDoMenuAbremSeusForms)
{
    instalaFormsClientes();
    teste::confereFormsDoMenu(std::vector<teste::CasoMenu>{
        {"CdOpCel", "&Operadoras de Celular", "FCdOpCel", "clientes::TFCdOpCel", nullptr},
        {"CadPais", "&Países", "FCadPaises", "clientes::TFCadPaises", nullptr},
    });
}

// A carrier typed as "1" is saved as "001"; a country typed as "5a8" as "0058", the letter ignored.
TEST_F(RegistrosFormTest, CodigosPreenchidosComZeros)
{
    abre(new TFCdOpCel);
    tecla(Qt::Key_F2);
    EXPECT_EQ(textoChave(), QStringLiteral("001")); // proposed on an empty table
    digitaChave("1");
    tecla(Qt::Key_Return);
    EXPECT_EQ(textoChave(), QStringLiteral("001"));
    preenche("NOME", "operadora");
    preenche("EXTENSAOENDERECO", "@sms.exemplo");
    clicaOk();
    EXPECT_EQ(linhas("SELECT CODOPCEL || ' ' || NOME AS V FROM OPERADORASCEL"),
              QStringLiteral("001 OPERADORA"));
    EXPECT_EQ(textoChave(), QStringLiteral("002")); // ready for the next one
    delete form.data();

    abre(new TFCadPaises);
    tecla(Qt::Key_F2);
    digitaChave("5a8");
    tecla(Qt::Key_Return);
    EXPECT_EQ(textoChave(), QStringLiteral("0058"));
    preenche("NOMEPAIS", "pais");
    clicaOk();
    EXPECT_EQ(linhas("SELECT CODPAIS || ' ' || NOMEPAIS AS V FROM PAISES"), QStringLiteral("0058 PAIS"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

// The carriers' level is their own: ACESSOS FCDOPCEL, not the form's row of the login's table.
TEST_F(RegistrosFormTest, NivelProprioDasOperadoras)
{
    shell::globais().CodSistema = QStringLiteral("PST");
    shell::globais().UsuarioAtual = QStringLiteral("BETO");
    conexao->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO) VALUES ('BETO')"));
    conexao->executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) VALUES "
                                     "('BETO', 'PST', 'FCDOPCEL', '1')"));
    shell::PAdicionaNivelAcesso(QStringLiteral("FCdOpCel"), QStringLiteral("3"));
    abre(new TFCdOpCel);
    EXPECT_FALSE(form->botao(Botao::Incluir)->isEnabled());
    EXPECT_FALSE(form->botao(Botao::Alterar)->isEnabled());
    EXPECT_TRUE(form->botao(Botao::Consulta)->isEnabled());
    EXPECT_FALSE(form->botao(Botao::Lista)->isEnabled());
}

// The carriers' search grid heads the name and the extension as the register does; a country the
// database refuses is said so after the register's own lead, nothing saved.
TEST_F(RegistrosFormTest, TitulosDaPesquisaERecusaDoBanco)
{
    conexao->executar(QStringLiteral(
        "INSERT INTO OPERADORASCEL (CODOPCEL, NOME, EXTENSAOENDERECO) VALUES ('001', 'VIVO', '@vivo')"));
    abre(new TFCdOpCel);
    tecla(Qt::Key_F8);
    QStringList titulos;
    for (int c = 0; c < form->GridPesq()->columnCount(); ++c)
        titulos << form->GridPesq()->horizontalHeaderItem(c)->text();
    EXPECT_TRUE(titulos.contains(S("Operadora"))) << titulos.join(u'|').toStdString();
    EXPECT_TRUE(titulos.contains(S("Extensão Endereço"))) << titulos.join(u'|').toStdString();
    delete form.data();

    for (const char *sql : {"CREATE EXCEPTION E_PAIS_RECUSADO 'pais recusado'",
                            "CREATE TRIGGER PAISES_RECUSA FOR PAISES BEFORE INSERT AS BEGIN EXCEPTION "
                            "E_PAIS_RECUSADO; END"})
        conexao->executarDireto(QString::fromUtf8(sql));
    abre(new TFCadPaises);
    tecla(Qt::Key_F2);
    digitaChave("58");
    tecla(Qt::Key_Return);
    preenche("NOMEPAIS", "PAIS");
    clicaOk();
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_TRUE(mensagens.textos().last().startsWith(S("Ocorreu um erro durante a inclusão dos dados:\r")))
        << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas("SELECT COUNT(*) AS V FROM PAISES"), S("0"));
}

} // namespace
