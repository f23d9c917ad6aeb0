#include "prescriptions/ui/Medicos.h"
#include "prescriptions/ui/Registros.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace receitas;

namespace {

class MedicosFormTest : public teste::FormTeste<TFormMedicos>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const char *sql :
             {"DELETE FROM CIDADES", "DELETE FROM ESTADOS",
              "UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')",
              "INSERT INTO MEDICO (CODIGO, CRM, NOME, ENDERECO, CEP, BAIRRO, CODCIDADE, CODESTADO) "
              "VALUES ('00000041', '77777', 'DR JOSE', 'RUA A', '01001000', 'CENTRO', '00001', 'SP')"})
            conexao->executar(QString::fromLatin1(sql));
    }
    void preenche(const char *crm, const char *cep)
    {
        const std::pair<const char *, const char *> valores[] = {
            {"CRM", crm},         {"NOME", "DRA ANA"}, {"ENDERECO", "RUA B"},  {"CEP", cep},
            {"BAIRRO", "CENTRO"}, {"CODESTADO", "SP"}, {"CODCIDADE", "00001"},
        };
        for (const auto &[campo, v] : valores)
            shell::defineValorBanco(form->editor(QLatin1String(campo)), QString::fromLatin1(v));
    }
    int medicos()
    {
        return int(conexao->consultar(QStringLiteral("SELECT CODIGO FROM MEDICO")).quantidade());
    }
    QString textoChave() { return qobject_cast<QLineEdit *>(form->CampoChave())->text(); }
};

TEST_F(MedicosFormTest, ItemDoMenuAbreOCadastro)
{
    instalaFormsReceitas();
    teste::confereFormsDoMenu(std::vector<teste::CasoMenu>{
        {"CadMedic", "Médicos", "FormMedicos", "receitas::TFormMedicos", nullptr},
    });
}

TEST_F(MedicosFormTest, InclusaoComCodigoSeguinteRecusaCrmRepetidoECepCurto)
{
    abre(new TFormMedicos);
    tecla(Qt::Key_F2);
    EXPECT_EQ(textoChave(), QStringLiteral("00000042"));
    EXPECT_FALSE(form->CampoChave()->isEnabled());
    const struct
    {
        const char *crm, *cep, *mensagem;
    } casos[] = {
        {"77777", "01001000", "CRM já cadastrado no sistema."},
        {"12345", "3012", "CEP inválido."},
    };
    for (const auto &c : casos) {
        mensagens.limpa();
        preenche(c.crm, c.cep);
        form->botao(shell::Botao::Ok)->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(mensagens.textos().contains(S(c.mensagem)))
            << mensagens.textos().join(u'|').toStdString();
        EXPECT_EQ(medicos(), 1);
    }
    mensagens.limpa();
    preenche("12345", "01001-000");
    form->botao(shell::Botao::Ok)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(medicos(), 2) << mensagens.textos().join(u'|').toStdString();
}

// A doctor a prescription names stays: the database's refusal follows the register's lead.
TEST_F(MedicosFormTest, MedicoEmUsoNaoEExcluido)
{
    conexao->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000010', 'MARIA')"));
    conexao->executar(
        QStringLiteral("INSERT INTO CAB_RECEITAOFTALMOLOGICA (CODIGO, CODEMPRESA, CODPEDIDO, TIPOPEDIDO, "
                       "CODCLIENTE, NUMRECEITA, "
                       "CODMEDICO) VALUES ('00000001', '01', '00000123', '55', '00000010', 1, '00000041')"));
    abre(new TFormMedicos);
    mensagens.limpa();
    tecla(Qt::Key_F4);
    chave("41");
    const QStringList textos = mensagens.textos();
    ASSERT_EQ(textos.size(), 2) << textos.join(u'|').toStdString();
    EXPECT_EQ(textos[0], QStringLiteral("Confirma a exclusão deste registro?"));
    EXPECT_TRUE(textos[1].startsWith(S("Ocorreu um erro durante a exclusão:\r"))) << textos[1].toStdString();
    EXPECT_EQ(medicos(), 1);
}

// The address comes from the postal code: leaving an 8-digit CEP with Enter, or its button; F9 in
// Inclusão goes to it, and the status bar says so.
TEST_F(MedicosFormTest, EnderecoPeloCep)
{
    for (const char *sql :
         {"INSERT INTO CEP (CEP, TIPOLOC, RUA, BAIRRO1, CIDADE, UF) VALUES ('01310100', 'AV', 'PAULISTA', "
          "'BELA VISTA', 'SAO PAULO', 'SP')",
          "INSERT INTO CEP (CEP, TIPOLOC, RUA, BAIRRO1, CIDADE, UF) VALUES ('13010000', NULL, 'RUA TREZE', "
          "'CENTRO', 'CAMPINAS', 'SP')"})
        conexao->executar(QString::fromLatin1(sql));
    abre(new TFormMedicos);
    EXPECT_EQ(form->painelStatus(1)->text(), QString());
    tecla(Qt::Key_F2);
    EXPECT_EQ(form->painelStatus(1)->text(), S("*** Para procurar o endereço pelo CEP - Tecle F9 ***"));
    tecla(Qt::Key_F9);
    QWidget *cep = form->editor(S("CEP"));
    ASSERT_EQ(QApplication::focusWidget(), cep->focusProxy() ? cep->focusProxy() : cep);
    const auto texto = [this](const char *campo) {
        return db::paraTexto(shell::valorBanco(form->editor(QLatin1String(campo))));
    };
    struct Caso
    {
        const char *nome, *cep;
        bool peloBotao;
        const char *mensagem; // "" none
        const char *endereco, *bairro, *estado, *cidade;
        const char *focoEm; // the field focused after it
    };
    const std::vector<Caso> casos = {
        {"enter num cep de 8 dígitos", "01310100", false, "", "AV. PAULISTA", "BELA VISTA", "SP", "00001",
         "BAIRRO"},
        {"cidade não cadastrada", "13010000", true, "O campo cidade não pode ficar em branco.", "RUA TREZE",
         "CENTRO", "SP", "", "CODCIDADE"},
        {"cep não encontrado", "99999999", true, "Cep não encontrado.", "RUA B", "CENTRO", "SP", "", "CEP"},
        {"cep curto não é procurado", "0131", false, "", "RUA B", "CENTRO", "SP", "", "BAIRRO"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        preenche("12345", c.cep);
        shell::defineValorBanco(form->editor(S("CODCIDADE")), QString());
        mensagens.limpa();
        cep->setFocus();
        if (c.peloBotao)
            form->botaoDescrito(S("btCep"))->click();
        else
            tecla(Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(mensagens.textos(), *c.mensagem ? QStringList{S(c.mensagem)} : QStringList());
        EXPECT_EQ(texto("ENDERECO"), S(c.endereco));
        EXPECT_EQ(texto("BAIRRO"), S(c.bairro));
        EXPECT_EQ(texto("CODESTADO"), S(c.estado));
        EXPECT_EQ(texto("CODCIDADE"), S(c.cidade));
        QWidget *foco = form->editor(QLatin1String(c.focoEm));
        EXPECT_EQ(QApplication::focusWidget(), foco->focusProxy() ? foco->focusProxy() : foco);
    }
    // Out of Inclusão the hint goes.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(form->painelStatus(1)->text(), QString());
}

// The city is asked for only after its state; "Inclui cidade" opens the cities register.
TEST_F(MedicosFormTest, CidadeDependeDoEstadoEIncluiCidade)
{
    abre(new TFormMedicos);
    tecla(Qt::Key_F2);
    preenche("12345", "01001000");
    shell::defineValorBanco(form->editor(S("CODESTADO")), QString());
    mensagens.limpa();
    form->editor(S("CODCIDADE"))->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Informe o estado antes de informar a cidade.")});
    QWidget *estado = form->editor(S("CODESTADO"));
    EXPECT_EQ(QApplication::focusWidget(), estado->focusProxy() ? estado->focusProxy() : estado);
    // With the state, the city is entered without a word.
    shell::defineValorBanco(estado, S("SP"));
    mensagens.limpa();
    form->editor(S("CODCIDADE"))->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), QStringList());

    QPushButton *inclui = form->botaoDescrito(S("BtIncluiCidade"));
    ASSERT_NE(inclui, nullptr);
    EXPECT_EQ(inclui->text(), S("Inclui cidade"));
    QString aberto;
    teste::quandoModal([&aberto](QWidget *w) {
        aberto = QString::fromLatin1(w->metaObject()->className());
        QPointer<QWidget> vivo(w);
        w->close();
        if (vivo)
            vivo->deleteLater();
    });
    inclui->click();
    EXPECT_EQ(aberto, S("cadastros::TCadCid"));
}

} // namespace
