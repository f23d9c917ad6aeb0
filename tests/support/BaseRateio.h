#pragma once

#include "shell/db/Conexao.h"

#include <QString>

namespace teste {

// A supplier with two payables of operation 77 (one already apportioned 60 of its 100) and one of
// operation 88, the same document in branch 02, a client with a receivable of operation 55; cost
// centres with a grouping level and cash accounts of both natures and one too short to choose.
inline void preparaRateio(db::Conexao &cx)
{
    for (const char *s : {
             "INSERT INTO CENTROCUSTO (CENTROCUSTO, DESCRICAO) VALUES ('0101000', 'ADMINISTRACAO')",
             "INSERT INTO CENTROCUSTO (CENTROCUSTO, DESCRICAO) VALUES ('0101001', 'VENDAS')",
             "INSERT INTO CENTROCUSTO (CENTROCUSTO, DESCRICAO) VALUES ('0101002', 'OFICINA')",
             "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'DESPESAS GERAIS', 'D')",
             "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010002', 'FRETES', 'D')",
             "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010001', 'RECEITA DE VENDAS', 'C')",
             "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('10100', 'DESPESAS', 'D')",
             "INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('NF', 'NOTA FISCAL')",
             "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000010', 'DISTRIBUIDORA SUL')",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000020', 'JOAO DA SILVA')",
             "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, DT_VENCIMENTO, "
             "VALORDOCTO, VALORDESC, SITUACAO) VALUES ('01', 'NF', '000123/1', '000010', '000000000077', "
             "'2025-03-10', 100, 0, '1')",
             "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, DT_VENCIMENTO, "
             "VALORDOCTO, VALORDESC, SITUACAO) VALUES ('01', 'NF', '000123/2', '000010', '000000000077', "
             "'2025-04-10', 55.50, 5, '1')",
             "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, DT_VENCIMENTO, "
             "VALORDOCTO, VALORDESC, SITUACAO) VALUES ('01', 'NF', '000999/1', '000010', '000000000088', "
             "'2025-05-10', 30, 0, '1')",
             "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, DT_VENCIMENTO, "
             "VALORDOCTO, VALORDESC, SITUACAO) VALUES ('02', 'NF', '000123/1', '000010', '000000000077', "
             "'2025-03-10', 70, 0, '1')",
             "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMORD, DT_VENCIMENTO, "
             "VALORDOCTO, VALORDESC, SITUACAO) VALUES ('01', '00000020', 'NF', '000456/1', '000000000055', "
             "'2025-03-15', 200, 10, '1')",
             "INSERT INTO RATEIOCXACENTROCUSTO (CODEMPRESA, DOCUMENTO, TIPODOCTO, CODAGENTE, TIPOORIGEM, "
             "CENTROCUSTO, CONTACX, VALOR) VALUES ('01', '000123/1', 'NF', '000010', 'P', '0101001', "
             "'1010001', "
             "60)",
         })
        cx.executar(QString::fromUtf8(s));
}

} // namespace teste
