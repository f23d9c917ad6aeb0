#include "pdv/LiberacaoRemotaPdv.h"
#include "pdv/PainelClientePdv.h"

#include "shell/texto/Funcoes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class PainelClientePdvTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, CODPRAZO) VALUES "
                       "('00000007', 'ANA', 'S', 'N', '030')"));
        cx->executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000008', 'BIA', 'N')"));
        cx->executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO) VALUES ('00000009', "
                       "'CAIO', 'S', 'S')"));
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// F7's code: the client by its padded code, the missing and inactive refused and cleared, the blocked
// by PARAPDV.PERMITIRVENDACLIBLOQ; Ok refuses only the missing and inactive.
TEST_F(PainelClientePdvTest, CodigoDoPainel)
{
    const QString bloqueadoRecusado =
        S("Cliente Bloqueado. Vendas com pagamento À Vista, Convênio ou Financeira "
          "não estão liberados para clientes bloqueados.");
    const QString bloqueadoAviso =
        S("Cliente Bloqueado. Será permitido apenas vendas com pagamento À Vista, Convênio ou Financeira.");
    struct Caso
    {
        const char *codigo;
        bool permiteBloqueado;
        QString recusa;
        QString aviso;
        const char *nome, *prazo;
    };
    const Caso casos[] = {
        {"7", false, {}, {}, "ANA", "030"},
        {"12", false, S("Cliente não cadastrado."), {}, "", ""},
        {"8", false, S("Cliente desativado."), {}, "", ""},
        {"9", false, bloqueadoRecusado, {}, "", ""},
        {"9", true, {}, bloqueadoAviso, "CAIO", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + (c.permiteBloqueado ? " permite" : ""));
        const ClienteDoPainel r = CodClienteExit(*cx, QString::fromLatin1(c.codigo), c.permiteBloqueado);
        EXPECT_FALSE(r.abrePesquisa);
        EXPECT_EQ(r.texto, c.recusa);
        EXPECT_EQ(r.limpaCampo, !c.recusa.isEmpty());
        EXPECT_EQ(r.avisos.empty() ? QString() : r.avisos.front().texto, c.aviso);
        EXPECT_EQ(r.nome, QString::fromLatin1(c.nome));
        EXPECT_EQ(r.codPrazo, QString::fromLatin1(c.prazo));
        EXPECT_EQ(r.codigo, shell::FZeroEsquerda(QString::fromLatin1(c.codigo), 8));
    }
    EXPECT_TRUE(CodClienteExit(*cx, S("  "), false).abrePesquisa);
    EXPECT_TRUE(BtOkNomeClick(*cx, S("9")).aceita());
    EXPECT_EQ(BtOkNomeClick(*cx, S("8")).texto, S("Cliente desativado."));
}

// The release request of the save: the credit reason after a credit stop, the sale's otherwise; the
// manager's approval is told by its reason, and only the request's own reason counts.
TEST_F(PainelClientePdvTest, LiberacaoRemotaPorMotivo)
{
    const LiberacaoRemotaPdv credito =
        PValidaSenha(*cx, S("1"), true, [](int c) { return S("DADOS %1").arg(c); });
    const LiberacaoRemotaPdv venda = PValidaSenha(*cx, S("1"), false, {});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODLIBERACAO, CODEMPRESA, CODSENHA, STATUS, DADOS FROM "
                                        "LIBERAPEDIDO ORDER BY CODLIBERACAO")),
              (QStringList{S("00000001|01|06|R|DADOS 1"), S("00000002|01|02|R|")}));
    EXPECT_EQ(FTextoCodigoLiberacao(credito), S("Código de liberação : 00000001\rInforme ao gerente"));
    EXPECT_TRUE(FTextoCodigoLiberacao({}).isEmpty());
    EXPECT_FALSE(ChecaLibRemota(*cx, credito).aprovada);
    EXPECT_FALSE(ChecaLibRemota(*cx, {}).aprovada);

    cx->executar(S("UPDATE LIBERAPEDIDO SET STATUS = 'A'"));
    struct Caso
    {
        LiberacaoRemotaPdv liberacao;
        bool aprovada;
        QString mensagem;
    };
    LiberacaoRemotaPdv desconto = venda;
    desconto.motivo = S("03");
    cx->executar(S("UPDATE LIBERAPEDIDO SET CODSENHA = '03' WHERE CODLIBERACAO = '00000002'"));
    const Caso casos[] = {
        {credito, true, {}},
        {desconto, true, S("Desconto liberado.")},
        {venda, false, {}}, // the row now holds another reason
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.liberacao.motivo.toStdString());
        const ConsultaLiberacaoRemota r = ChecaLibRemota(*cx, c.liberacao);
        EXPECT_EQ(r.aprovada, c.aprovada);
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
    cx->executar(S("UPDATE LIBERAPEDIDO SET CODSENHA = '02' WHERE CODLIBERACAO = '00000002'"));
    EXPECT_EQ(ChecaLibRemota(*cx, venda).mensagem, S("Venda liberada."));
}

} // namespace
