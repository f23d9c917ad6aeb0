#include "purchases/entrada/EntradaProdutos.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

class CriacaoEntrada : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = S("01");
        sessao.UsuarioAtual = S("JOANA");
        sessao.DataMovAtual = S("15/03/2026");
        sessao.UFFilialAtual = S("MG");
        // Purchase-entry operations and others, active and not.
        for (const auto &[cod, tipo, ativo, desc] :
             {std::tuple{"901", "9", "S", "COMPRA B"}, std::tuple{"902", "9", "", "COMPRA A"},
              std::tuple{"903", "9", "N", "COMPRA INATIVA"}, std::tuple{"101", "1", "S", "VENDA"}})
            exec(S("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO) VALUES (:C, :T, :A, :D)"),
                 {{S("C"), S(cod)},
                  {S("T"), S(tipo)},
                  {S("A"), *ativo ? db::Valor(S(ativo)) : db::Valor()},
                  {S("D"), S(desc)}});
        exec(S("UPDATE FILIAIS SET ESTADO = 'MG', ABERTOINIFISC = '2026-03-01', ABERTOFIMFISC = "
               "'2026-03-31' WHERE CODEMPRESA = '01'"));
    }
    void exec(const QString &sql, db::ListaParametros p = {}) { cx->executar(sql, std::move(p)); }
    // A single-row parameter table changed, its row made when it has none.
    void parametro(const QString &atualiza, const QString &insere)
    {
        if (cx->executar(atualiza) == 0)
            exec(insere);
    }
    QStringList codigos(const compras::ParametrosEntradaProdutos &p)
    {
        QStringList l;
        for (const compras::OperacaoEntrada &o : p.operacoes)
            l << o.coluna("CODOPER");
        return l;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace

TEST_F(CriacaoEntrada, OperacoesAtivasDeEntradaDoUsuario)
{
    compras::ParametrosEntradaProdutos p = compras::FCriaEntradaProdutos(*cx, sessao);
    EXPECT_EQ(codigos(p), (QStringList{S("902"), S("901")})); // by description
    EXPECT_EQ(p.periodoFiscal.inicio, QDate(2026, 3, 1));
    EXPECT_EQ(p.periodoFiscal.fim, QDate(2026, 3, 31));
    EXPECT_TRUE(p.periodoFiscal.filialCadastrada);

    // A user given operations sees only those; a quote in the name changes nothing.
    exec(S("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES ('901', 'JOANA')"));
    exec(S("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES ('101', 'JOANA')"));
    EXPECT_EQ(codigos(compras::FCriaEntradaProdutos(*cx, sessao)), QStringList{S("901")});
    sessao.UsuarioAtual = S("JO'ANA");
    EXPECT_EQ(codigos(compras::FCriaEntradaProdutos(*cx, sessao)), (QStringList{S("902"), S("901")}));
}

TEST_F(CriacaoEntrada, AliquotaInternaEAvisosDaAtivacao)
{
    exec(S("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('MG', 17) MATCHING (ESTADO)"));
    parametro(S("UPDATE PARAFAT SET FORMULAPC = '  MF_PRECONF  ', FORMULAPV = NULL, ATUALIZARPV = '1'"),
              S("INSERT INTO PARAFAT (FORMULAPC, ATUALIZARPV) VALUES ('  MF_PRECONF  ', '1')"));
    compras::ParametrosEntradaProdutos p = compras::FCriaEntradaProdutos(*cx, sessao);
    EXPECT_EQ(p.formulaPC, S("MF_PRECONF"));
    EXPECT_EQ(p.aliqIcmInterna, D("17"));
    std::vector<shell::Aviso> avisos = compras::FAtivaEntradaProdutos(*cx, sessao, p);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_TRUE(avisos[0].texto.contains(S("SEMPRE gravar")));

    // A branch state missing from the register: 18 and the warning.
    sessao.UFFilialAtual = S("ZZ");
    avisos = compras::FAtivaEntradaProdutos(*cx, sessao, p);
    EXPECT_EQ(p.aliqIcmInterna, D("18"));
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_TRUE(avisos[1].texto.startsWith(S("Atenção: Não achou o estado da filial.")));
}

TEST_F(CriacaoEntrada, LeParaNFSoDaListaDaEntrada)
{
    parametro(S("UPDATE PARANF SET PERMITIRDTENTDIFERENTEDTMOV = 'S', OBRIGAINFORMARPLACA = NULL"),
              S("INSERT INTO PARANF (PERMITIRDTENTDIFERENTEDTMOV) VALUES ('S')"));
    EXPECT_EQ(compras::FLeParaNF(*cx, S("PermitirDtEntDiferenteDtMov")), std::optional<QString>(S("S")));
    EXPECT_EQ(compras::FLeParaNF(*cx, S("OBRIGAINFORMARPLACA")), std::optional<QString>(QString()));
    for (const char *c : {"CODEMPRESA", "1 FROM RDB$DATABASE --", "PERMITIRDTENTDIFERENTEDTMOV, SENHA"})
        EXPECT_EQ(compras::FLeParaNF(*cx, S(c)), std::nullopt) << c;
    EXPECT_TRUE(compras::FCriaEntradaProdutos(*cx, sessao).permitirDtEntDiferenteDtMov);
}
