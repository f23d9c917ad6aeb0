#pragma once

#include "prescriptions/EstadoReceitas.h"
#include "shell/db/Conexao.h"
#include "tests/support/Valores.h"

namespace teste {

// The lens as the entry screen lists it.
inline const QString kLente = S("000100 - LENTE CR39 -- 0000 | GRADE PADRÃO");

// What a lens order's prescriptions look up: client 00000010, seller 0001, doctor 00000001 and the
// lens 000100 of family 01, which demands prescriptions.
inline void PCadastrosPedidoLentes(db::Conexao &cx)
{
    for (const char *sql : {
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000010', 'MARIA DA SILVA', 'S')",
             "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'JOAO')",
             "INSERT INTO MEDICO (CODIGO, CRM, NOME, ENDERECO, CEP, BAIRRO, CODCIDADE, CODESTADO) VALUES "
             "('00000001', '123', 'DR JOSE', 'RUA A', '01001000', 'CENTRO', '00001', 'SP')",
             "INSERT INTO FAMILIA (CODIGO, DESCRICAO, RECEITASOBRIGATORIAS) VALUES ('01', 'LENTES', 1)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODFAMILIA) VALUES ('000100', 'LENTE "
             "CR39', 0, '01')",
         })
        cx.executar(QString::fromUtf8(sql));
}

// Order 00000123 of branch 01 for that client and seller, opened for changes on 10/03/2026, with
// `quantidade` of the lens.
inline receitas::ParametrosDigitacao FDigitacaoPedidoLentes(const char *quantidade)
{
    receitas::ParametrosDigitacao p;
    p.codVendedor = QStringLiteral("0001");
    p.codCliente = QStringLiteral("00000010");
    p.codPedido = QStringLiteral("00000123");
    p.codEmpresa = QStringLiteral("01");
    p.modo = QStringLiteral("A");
    p.movimento = QDate(2026, 3, 10);
    p.itens = {
        {QStringLiteral("000100"), QStringLiteral("LENTE CR39"), S("0000 | GRADE PADRÃO"), D(quantidade)}};
    return p;
}

} // namespace teste
