// Opens the prescription entry screen for a fixture order in a real window (the order screen that
// opens it comes later): a new database, one client, seller, doctor and an order of two lenses.
#include "prescriptions/ui/Receitas.h"
#include "shell/nucleo/Globais.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    for (const char *sql : {
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000010', 'MARIA DA SILVA', 'S')",
             "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'JOAO')",
             "INSERT INTO MEDICO (CODIGO, CRM, NOME, ENDERECO, CEP, BAIRRO, CODCIDADE, CODESTADO) VALUES "
             "('00000001', '123', 'DR JOSE', 'RUA A', '01001000', 'CENTRO', '00001', 'SP')",
             "INSERT INTO FAMILIA (CODIGO, DESCRICAO, RECEITASOBRIGATORIAS) VALUES ('01', 'LENTES', 1)",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODFAMILIA) VALUES ('000100', 'LENTE CR39', 0, "
             "'01')",
             "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) VALUES ('01', "
             "'55', "
             "'00000123', '00000010', 'N')",
         })
        cx->executar(QString::fromUtf8(sql));
    receitas::ParametrosDigitacao p;
    p.codVendedor = QStringLiteral("0001");
    p.codCliente = QStringLiteral("00000010");
    p.codPedido = QStringLiteral("00000123");
    p.codEmpresa = QStringLiteral("01");
    p.modo = QStringLiteral("A");
    p.movimento = QDate::currentDate();
    p.itens = {{QStringLiteral("000100"), QStringLiteral("LENTE CR39"), QStringLiteral("0000 | GRADE PADRÃO"),
                Decimal(2)}};
    receitas::TColReceitas lista;
    receitas::TFormReceitas::FDigitaReceitas(*cx, lista, p);
    return 0;
}
