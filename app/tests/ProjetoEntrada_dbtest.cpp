#include "app/Areas.h"
#include "purchases/entrada/MensagensCompras.h"
#include "purchases/entrada/ProjetoEntrada.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

// The program checks an entry's project by the order entry's projects of the branch: another branch's
// project does not exist for it, a concluded one is refused and kept, an open one is named on hover.
TEST(ProjetoEntrada, ProjetoDaFilialPelaRegraDosPedidos)
{
    app::registraAreas();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(S("INSERT INTO PROJETOC (CODEMPRESA, CODPROJ, NOME) VALUES ('01', 7, 'OBRA CENTRO')"));
    cx->executar(S("INSERT INTO PROJETOC (CODEMPRESA, CODPROJ, NOME) VALUES ('02', 8, 'OBRA FILIAL')"));
    cx->executar(S("INSERT INTO PROJETOC (CODEMPRESA, CODPROJ, NOME, DATACONCLUSAO) VALUES ('01', 9, 'OBRA', "
                   "'2026-01-01')"));
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = S("01");
    compras::ParametrosEntradaProdutos p;
    p.usaControleProjetos = true;
    const struct
    {
        const char *codigo, *mensagem, *fica, *dica;
    } casos[] = {
        {"7", "", "7", "Identificação: OBRA CENTRO"},
        {"8", compras::kMsgProjetoEntradaInexistente, "8", ""},
        {"9", compras::kMsgProjetoEntradaConcluido, "9", ""},
        {"0", "", "0", ""},
    };
    for (const auto &c : casos) {
        compras::EntradaProdutos e(sessao, p, S("3"));
        e.PHabilitaOpcao();
        e.modoCab = shell::ModoTela::Inclusao;
        e.PCamposEnabled(compras::ParteCampos::Cabecalho);
        e.campo(S("CodProj")).habilitado = true;
        e.defineTexto(S("CodProj"), S(c.codigo));
        const shell::Recusa r = compras::CodProjExit2(*cx, e);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.codigo;
        EXPECT_EQ(r.limpaCampo, std::string(c.mensagem) == compras::kMsgProjetoEntradaInexistente)
            << c.codigo;
        EXPECT_EQ(e.dicaProjeto, S(c.dica)) << c.codigo;
    }
}
