#pragma once

// The save's database with purchase order 000001 of supplier 000012 (term 001, ST 0, operation number
// OC0000000001): branch 01 orders 10 of 000100 at 5,00 less 0,50 (4 delivered), 6 of grade 0001 of 000200
// at 20,00 and 3 of its grade 0002, all delivered; branch 02 orders 5 of 000100.
#include "purchases/entrada/tests/BancoGravacao.h"

namespace teste {

inline void linhaOc(db::Conexao &c, const char *empresa, const char *prod, const char *grade,
                    const char *qtde, const char *entregue, const char *preco, const char *desconto = "0",
                    const char *aliqIpi = "0", const char *aliqIcms = "0", const char *oc = "000001")
{
    c.executar(
        S("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, TIPOITEM, QUANTIDADE, "
          "QUANTENTREGUE, PRECOUNIT, DESCONTO, ALIQIPI, ALIQICMS) VALUES (:O, :E, :P, :G, 'A', :Q, :QE, "
          ":PU, :D, :IPI, :ICM)"),
        {{S("O"), S(oc)},
         {S("E"), S(empresa)},
         {S("P"), S(prod)},
         {S("G"), S(grade)},
         {S("Q"), D(qtde)},
         {S("QE"), D(entregue)},
         {S("PU"), D(preco)},
         {S("D"), D(desconto)},
         {S("IPI"), D(aliqIpi)},
         {S("ICM"), D(aliqIcms)}});
}

inline void preparaOrdemCompra(db::Conexao &c, bool segundaFilial = true)
{
    preparaBancoGravacao(c);
    c.executar(S("UPDATE FORNECE SET CGCCPF = '11222333000181', PESSOA_FJ = 'J', INSCEST = 'ISENTO'"));
    c.executar(S("INSERT INTO COMPRADOR (CODCOMPRADOR, NOME) VALUES ('001', 'ANA')"));
    c.executar(S("INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, CODCOMPRADOR, DT_EMISSAO, CODPRAZO, FECHADO, "
                 "ICMSUBSTIT, DESCONTOVLR, ENCARGOS, VLRFRETE, CIFFOB, NUMORD) VALUES ('000001', '000012', "
                 "'001', '2026-03-01', '', 'N', 0, 0, 0, 0, 'C', 'OC0000000001')"));
    linhaOc(c, "01", "000100", "0000", "10", "4", "5", "0.5");
    linhaOc(c, "01", "000200", "0001", "6", "0", "20");
    linhaOc(c, "01", "000200", "0002", "3", "3", "20");
    if (segundaFilial)
        linhaOc(c, "02", "000100", "0000", "5", "0", "5");
}

} // namespace teste
