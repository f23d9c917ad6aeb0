#pragma once

#include "pdv/solicitacoes/SolProdNaoDisp.h"
#include "pdv/tests/support/BancoPdv.h"
#include "tests/support/Valores.h"

#include <utility>
#include <vector>

namespace teste {

// What the requests read: branches 01 CENTRO and 02 BAIRRO; clients 00000000 CONSUMIDOR and
// 00000001 ANA (with telephone, mobile and e-mail); seller 0001 PEDRO; products 000010 CANETA (no
// grade, 12.50, UN), 000020 CAMISA (grades 0001 AZUL and 0002 VERDE), 000030 BERMUDA (composed
// grade 0102: "P" and "AZUL") and the generic P00001.
inline void preparaSolicitacoes(db::Conexao &c)
{
    for (const char *sql : {
             "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'CENTRO') MATCHING "
             "(CODEMPRESA)",
             "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'BAIRRO') MATCHING "
             "(CODEMPRESA)",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000000', 'CONSUMIDOR')",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, FONE, PREFIXCELULAR, CELULAR, EMAIL) VALUES "
             "('00000001', "
             "'ANA', '3222-1000', '11', '99999-0000', 'ana@exemplo.com')",
             "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'PEDRO')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, PRECO, UNIDADESAIDA, ATIVO) VALUES ('000010', "
             "'CANETA', 0, 12.5, 'UN', 'S')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, PRECO, UNIDADESAIDA, ATIVO) VALUES ('000020', "
             "'CAMISA', 1, 40, 'PC', 'S')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, PRECO, UNIDADESAIDA, ATIVO) VALUES ('000030', "
             "'BERMUDA', 3, 55, 'PC', 'S')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, PRECO, UNIDADESAIDA, ATIVO) VALUES ('P00001', "
             "'PRODUTO GENERICO', 0, 0, 'UN', 'S')",
             "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL')",
             "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'VERDE')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000020', '0001')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000020', '0002')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000030', '0102')",
             "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'P', 1)",
             "INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'AZUL', 2)",
         })
        c.executar(QString::fromUtf8(sql));
}

inline pdv::TClassItensSolicitacao itemSolicitado(const char *codProd, const char *codGrade, const char *qtde,
                                                  const char *descricao = "ITEM", const char *preco = "1")
{
    pdv::TClassItensSolicitacao i;
    i.CodProd = QString::fromLatin1(codProd);
    i.CodGrade = QString::fromLatin1(codGrade);
    i.QtdeSol = D(qtde);
    i.Descricao = QString::fromUtf8(descricao);
    i.PrecoAtual = D(preco);
    return i;
}

// A request header of client ANA as the form builds it.
inline pdv::TClassSolicitacaoProduto cabecalhoSolicitacao(const QDate &data, const char *cliente = "00000001",
                                                          const char *vendedor = "0001")
{
    pdv::TClassSolicitacaoProduto s;
    s.Data = data;
    s.CodCliente = QString::fromLatin1(cliente);
    s.NomeCliente = QString::fromLatin1(cliente) == u"00000001" ? S("ANA") : S("JOAO DA SILVA");
    s.CodVendedor = QString::fromLatin1(vendedor);
    s.TelCliente = S("3222-1000");
    return s;
}

class BaseSolicitacoes : public BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        preparaSolicitacoes(*cx);
    }

    // Saves an inclusion in the branch; its number.
    int inclui(const char *filial, const QDate &data, const pdv::TColItens &itens,
               const char *cliente = "00000001", const char *vendedor = "0001")
    {
        shell::Sessao s = sessao;
        s.CodEmpresaAtual = QString::fromLatin1(filial);
        return pdv::PGravaSolicitacao(*cx, s, true, cabecalhoSolicitacao(data, cliente, vendedor), itens)
            .NumSolicitacao;
    }
};

} // namespace teste
