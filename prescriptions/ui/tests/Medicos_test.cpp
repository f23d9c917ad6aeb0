#include "prescriptions/ui/Medicos.h"
#include "prescriptions/ui/Registros.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QLineEdit>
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
             {"DELETE FROM CIDADES", "DELETE FROM ESTADOS", "INSERT INTO ESTADOS (ESTADO) VALUES ('SP')",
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

} // namespace
