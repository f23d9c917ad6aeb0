#include "dbupdate/Rotinas.h"

namespace dbupdate {

namespace {

// The totals of one order from its items: each item's total is its quantity times its price less
// its own discount value; the order's is the items' sum less the order's discount (its percentage
// and its value together, rounded to cents as the order screen shows it). Freight stays apart: the
// order keeps it in its own column.
const char *kTotalizaPedido = R"(
CREATE OR ALTER PROCEDURE PTOTALIZA_PEDIDOCI (
  PCODEMPRESA VARCHAR(2), PTIPOPEDIDO VARCHAR(2), PCODPEDIDO VARCHAR(8), PCODCLIENTE VARCHAR(8))
AS
DECLARE VARIABLE VSOMA NUMERIC(18,4);
DECLARE VARIABLE VPERC NUMERIC(18,4);
DECLARE VARIABLE VVALOR NUMERIC(18,4);
BEGIN
  UPDATE PEDIDOI SET TOTALITEM = CAST(COALESCE(QUANTIDADE, 0) * COALESCE(PRECOUNIT, 0) AS NUMERIC(18,4))
                                 - COALESCE(DESCONTOVLR, 0)
    WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO
      AND CODCLIENTE = :PCODCLIENTE;
  SELECT COALESCE(SUM(TOTALITEM), 0) FROM PEDIDOI
    WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO
      AND CODCLIENTE = :PCODCLIENTE
    INTO VSOMA;
  SELECT COALESCE(DESCONTOPERC, 0), COALESCE(DESCONTOVLR, 0) FROM PEDIDOC
    WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO
    INTO VPERC, VVALOR;
  UPDATE PEDIDOC SET TOTALPEDIDO = :VSOMA - ROUND(CAST(:VSOMA * :VPERC / 100 AS NUMERIC(18,4)) + :VVALOR, 2)
    WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO;
END
)";

} // namespace

std::vector<Rotina> rotinasPedidos()
{
    return {
        {"PTOTALIZA_PEDIDOCI", "Pdv_ImpostosItemPedido", QString::fromUtf8(kTotalizaPedido)},
    };
}

} // namespace dbupdate
