#pragma once
// A branch of Belo Horizonte with recorded NFS-e: LOTENFSE, COMPLNFSE, their invoices with two service
// items (one with a free description), the taker, the receivables and the activity codes.

#include "nfse/FuncoesNFSe.h"
#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace teste {

inline void aplicacaoGrafica()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char nome[] = "nfse_impressao_tests";
    static char *argv[] = {nome, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
}

struct NotaGravada
{
    const char *numNf = "00000100";
    const char *numeroNfse = "201300000000123";
    const char *codigo = "AB12CD34";
    int lote = 57;
    const char *rps = "1";
    const char *status = "5";
    const char *pedido = "00000050";
    const char *cliente = "00000007";
    const char *tipoDocto = "";
    const char *codDocto = "";
};

class NFSeGravadas : public ::testing::Test
{
protected:
    QTemporaryDir pastas;
    BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();

    void SetUp() override
    {
        aplicacaoGrafica();
        const QString dados = pastas.filePath(S("dados")), xsd = pastas.filePath(S("xsd")),
                      programas = pastas.filePath(S("programas"));
        for (const QString &p : {dados, xsd, programas})
            QDir().mkpath(p);
        nfse::definePastasNFSe({dados, xsd, programas});
        exec(
            "INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, TIPOAMBIENTE, PORTALFISCAL) VALUES ('01', 0, '2', "
            "'https://bhissdigital.pbh.gov.br/nfse')");
        exec("INSERT INTO PARANFE (CODEMPRESA, URLCONSKVZINFORMATICA) VALUES ('01', "
             "'https://consulta.exemplo')");
        exec("DELETE FROM FILIAIS");
        exec("INSERT INTO CIDADES (CODCIDADE, CIDADE, CODMUNICIPIO) VALUES ('00001', 'BELO HORIZONTE', "
             "'3106200')");
        exec("INSERT INTO FILIAIS (CODEMPRESA, CGC, INSCMUNICIPAL, RAZAOSOCIAL, ENDERECO, NUMERO, BAIRRO, "
             "CIDADE, "
             "ESTADO, CODCIDADE) VALUES ('01', '11222333000181', '12345678', 'POSTO EXEMPLO LTDA', 'AV "
             "AMAZONAS', "
             "'100', 'CENTRO', 'BELO HORIZONTE', 'MG', '00001')");
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME, EMAIL, CODCIDADE, CGCCPF, ENDERECO, ESTADO) VALUES "
             "('00000007', 'JOAO DA SILVA', 'joao@cadastro.com.br', '00001', '12345678901', 'RUA A', 'MG')");
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME, EMAIL, CODCIDADE) VALUES ('00000008', 'MARIA SOUZA', "
             "'maria@cadastro.com.br', '00001')");
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME, EMAIL) VALUES ('00000009', 'SEM EMAIL', '')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'TROCA DE OLEO')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000011', 'ALINHAMENTO')");
        exec("INSERT INTO PRODUTODETALHE (CODPROD, CODIGOATIVIDADE, CODIGOLISTASERVICO) VALUES ('000010', "
             "'4520001', '14.01')");
        exec("INSERT INTO LISTASERVICOSNFSE (CODIGOATIVIDADE, CODIGOLISTASERVICO, DESCRICAOATIVIDADE, "
             "DESCRICAOLISTASERVICO) VALUES ('4520001', '14.01', 'MANUTENCAO DE VEICULOS', 'LUBRIFICACAO E "
             "LIMPEZA')");
    }
    void TearDown() override { nfse::definePastasNFSe({}); }
    void exec(const char *sql) { cx->executar(S(sql)); }

    // The RPS row, its batch and its invoice of 150.50 (gross 200.00, 39.50 federal withholdings, 10.00 ISS
    // withheld) with two items: 2 x TROCA DE OLEO 120.00 and 1 x 000011 under a free description, 80.00.
    void nota(const NotaGravada &n = {})
    {
        cx->executar(
            S("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, CODCLIENTE, "
              "TIPODOCTO, CODDOCTO, TIPOPEDIDO, CODPEDIDO, NUMNF, SERIENF, NUMERONFSE, CODIGOVERIFICACAO) "
              "VALUES ('01', :L, :R, 'A1', '1', :S, :C, :TD, :CD, '51', :P, :N, 'A', :NFSE, :COD)"),
            {{S("L"), std::int64_t(n.lote)},
             {S("R"), S(n.rps)},
             {S("S"), S(n.status)},
             {S("C"), S(n.cliente)},
             {S("TD"), S(n.tipoDocto)},
             {S("CD"), S(n.codDocto)},
             {S("P"), S(n.pedido)},
             {S("N"), S(n.numNf)},
             {S("NFSE"), S(n.numeroNfse)},
             {S("COD"), S(n.codigo)}});
        cx->executar(
            S("UPDATE OR INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, QUANTIDADERPS) VALUES ('01', :L, 1) "
              "MATCHING (CODEMPRESA, LOTE)"),
            {{S("L"), std::int64_t(n.lote)}});
        cx->executar(
            S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, CODCLIENTE, TIPOPEDIDO, "
              "CODPEDIDO, NUMERONFSE, TOTALNF, BASEISS, ALIQUOTASISS, TOTALISS, VALORISSRETIDO, IRRF, "
              "VLRRETPISCOFINS, INSSRETIDO, OBSERVACAO, CANCELADO) VALUES ('01', :N, 'A', '2013-03-05', "
              ":C, '51', :P, :NFSE, 150.50, 200, 5, 10, 10, 15, 9.25, 15.25, 'SERVICO NA LOJA', 'N')"),
            {{S("N"), S(n.numNf)},
             {S("C"), S(n.cliente)},
             {S("P"), S(n.pedido)},
             {S("NFSE"), S(n.numeroNfse)}});
        cx->executar(
            S("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, TOTALRATEADO, "
              "TIPOPEDIDO, CODPEDIDO) VALUES ('01', :N, 'A', '000010', '0000', 2, 120, '51', :P)"),
            {{S("N"), S(n.numNf)}, {S("P"), S(n.pedido)}});
        cx->executar(
            S("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, TOTALRATEADO, "
              "TIPOPEDIDO, CODPEDIDO) VALUES ('01', :N, 'A', '000011', '0000', 1, 80, '51', :P)"),
            {{S("N"), S(n.numNf)}, {S("P"), S(n.pedido)}});
        cx->executar(
            S("UPDATE OR INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, DESCLIVRE) "
              "VALUES ('01', '51', :P, '000011', 'ALINHAMENTO E BALANCEAMENTO') MATCHING (CODEMPRESA, "
              "TIPOPEDIDO, CODPEDIDO, CODPROD)"),
            {{S("P"), S(n.pedido)}});
    }
    // The invoice's recipient as written on it.
    void complemento(const char *numNf, const char *nome, const char *email)
    {
        cx->executar(S("INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO, NUMNF, SERIE, NOME, EMAIL, ENDERECO, "
                       "CODCIDADE) VALUES ('01', :N, :N, 'A', :NOME, :EMAIL, 'RUA DA NOTA', '00001')"),
                     {{S("N"), S(numNf)}, {S("NOME"), S(nome)}, {S("EMAIL"), S(email)}});
    }
    void titulo(const char *numDocOrig, const char *codDocto, const char *vencimento, const char *valor,
                const char *cliente = "00000007")
    {
        cx->executar(S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, "
                       "VALORDOCTO, NUMDOCORIG) VALUES ('01', :C, 'DP', :D, :V, :VAL, :O)"),
                     {{S("C"), S(cliente)},
                      {S("D"), S(codDocto)},
                      {S("V"), QDate::fromString(S(vencimento), Qt::ISODate)},
                      {S("VAL"), Decimal::doTexto(S(valor))},
                      {S("O"), S(numDocOrig)}});
    }
};

} // namespace teste
