#pragma once

#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/DigitacaoPedido.h"
#include "billing/digitacao/ParametrosEntrada.h"
#include "billing/digitacao/tests/support/PedidoNF.h"

#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace teste {

// The order entry's database: branch "01", working date 10/03/2026, user JOAO, the sale operation
// "001" (CFOP 5102), client 00000007, term 001, seller 0001 and carrier 0001; each test adds what
// its case needs and opens the entry with `entrada()`.
class BancoEntrada : public ::testing::Test
{
public:
    // Each call starts from a fresh database (a table of cases calls it once per case).
    void SetUp() override
    {
        cx.reset();
        banco = std::make_unique<BancoTeste>();
        cx = banco->conectar();
        sessao = shell::Sessao{};
        sessao.CodEmpresaAtual = S("01");
        sessao.UsuarioAtual = S("JOAO");
        sessao.DataMovAtual = S("10/03/2026");
        sessao.CodSistema = S("PST");
        sessao.AnoBase = 50;
        exec("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01') MATCHING (CODEMPRESA)");
        exec("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO')");
        parametro("PARAFAT", "NUMERARPEDAUTO", "N");
        operacao("001", "2", "5102");
        cliente("00000007", "ANA");
        exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', 'A PRAZO')");
        exec("UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('000', 'A VISTA') MATCHING "
             "(CODPRAZO)");
        exec("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, COMISSAO) VALUES ('0001', 'PEDRO', 'S', 2.5)");
        exec("INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0001', 'TRANSPORTES')");
    }

    void exec(const QString &sql, db::ListaParametros p = {}) { cx->executar(sql, p); }
    void exec(const char *sql) { cx->executar(QString::fromUtf8(sql)); }
    void parametro(const char *tabela, const char *coluna, const db::Valor &valor)
    {
        const QString t = QString::fromLatin1(tabela), c = QString::fromLatin1(coluna);
        if (cx->executar(S("UPDATE %1 SET %2 = :V").arg(t, c), {{S("V"), valor}}) == 0)
            cx->executar(S("INSERT INTO %1 (%2) VALUES (:V)").arg(t, c), {{S("V"), valor}});
    }
    void parametro(const char *tabela, const char *coluna, const char *valor)
    {
        parametro(tabela, coluna, db::Valor(QString::fromUtf8(valor)));
    }
    void operacao(const char *codigo, const char *tipo, const char *nop = "5102", const char *ativo = "S")
    {
        exec(S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, NOP, GERALIVROS) VALUES (:C, :D, "
               ":T, "
               ":A, :N, '1')"),
             {{S("C"), QString::fromLatin1(codigo)},
              {S("D"), S("OPERACAO ") + QString::fromLatin1(codigo)},
              {S("T"), QString::fromLatin1(tipo)},
              {S("A"), QString::fromLatin1(ativo)},
              {S("N"), QString::fromLatin1(nop)}});
    }
    void daOperacao(const char *codigo, const char *coluna, const db::Valor &valor)
    {
        exec(S("UPDATE CDOPERC SET %1 = :V WHERE CODOPER = :C").arg(QString::fromLatin1(coluna)),
             {{S("V"), valor}, {S("C"), QString::fromLatin1(codigo)}});
    }
    void cliente(const char *codigo, const char *nome)
    {
        exec(S("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, PESSOA_FJ, ESTADO) VALUES (:C, :N, 'S', 'F', "
               "'MG')"),
             {{S("C"), QString::fromLatin1(codigo)}, {S("N"), QString::fromUtf8(nome)}});
    }
    void doCliente(const char *codigo, const char *coluna, const db::Valor &valor)
    {
        exec(S("UPDATE CLIENTE SET %1 = :V WHERE CODCLIENTE = :C").arg(QString::fromLatin1(coluna)),
             {{S("V"), valor}, {S("C"), QString::fromLatin1(codigo)}});
    }
    // An order of the entry: the wave's header row with operation 001, term and seller.
    void pedido(const char *numero, const char *faturado = "N", const char *cliente = "00000007")
    {
        ChavePedidoNF k;
        k.codPedido = QString::fromLatin1(numero);
        k.codCliente = QString::fromLatin1(cliente);
        inserePedidoNF(*cx, k);
        exec(S("UPDATE PEDIDOC SET CODOPER = '001', CODPRAZO = '001', CODVENDEDOR = '0001', FATURADO = :F "
               "WHERE "
               "CODEMPRESA = '01' AND TIPOPEDIDO = '51' AND CODPEDIDO = :P"),
             {{S("F"), QString::fromLatin1(faturado)}, {S("P"), k.codPedido}});
    }
    ChavePedidoNF chave(const char *numero) const
    {
        ChavePedidoNF k;
        k.codPedido = QString::fromLatin1(numero);
        return k;
    }

    // The entry as its form creates it, at `nivel`.
    std::unique_ptr<faturamento::DigitacaoPedido>
    entrada(faturamento::NivelEntrada nivel = faturamento::NivelEntrada::Total)
    {
        faturamento::ParametrosEntrada p = faturamento::FCriaEntrada(*cx, sessao, pasta.path());
        return std::make_unique<faturamento::DigitacaoPedido>(*cx, sessao, std::move(p), nivel);
    }

    // An active product without grades, sold in "UN".
    void produto(const char *codigo, const char *descricao, const char *preco)
    {
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO, GRADE) VALUES (:C, :D, "
               "'UN', :P, 'S', 0)"),
             {{S("C"), QString::fromLatin1(codigo)},
              {S("D"), QString::fromUtf8(descricao)},
              {S("P"), D(preco)}});
    }
    // The entry with the order shown and moved to its items, as "   I&tens" leaves it.
    std::unique_ptr<faturamento::DigitacaoPedido>
    entradaNosItens(const char *numero, faturamento::NivelEntrada nivel = faturamento::NivelEntrada::Total)
    {
        auto e = entrada(nivel);
        EXPECT_TRUE(e->FAbrePedidoC(QString::fromLatin1(numero)));
        e->PMostraDadosCab();
        e->ModoItens = true;
        e->ultimaOpcaoCab = shell::ModoTela::Alteracao;
        return e;
    }
    // The entry of an import: in "Inclusão" with operation 001, the working date and order 00000090
    // given.
    std::unique_ptr<faturamento::DigitacaoPedido> entradaParaImportar()
    {
        auto e = entrada();
        e->PEscolheOpcaoCab(shell::ModoTela::Inclusao);
        e->PExecutaOpcaoCab();
        e->cab.operacao.texto = S("001");
        faturamento::CodOperExit2(*e, faturamento::SaidaCampo::Enter);
        e->cab.data.texto = S("10/03/2026");
        e->cab.pedido.texto = S("00000090");
        return e;
    }

    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
    QTemporaryDir pasta; // where "Caminho.Dir" is looked for
};

} // namespace teste
