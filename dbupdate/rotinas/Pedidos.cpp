#include "dbupdate/Rotinas.h"

namespace dbupdate {

namespace {

// The totals of one order from its items: each item's total is its quantity times its price less
// its discount per unit, rounded to cents as the order screens and the cash book take it (so that a
// sum of TOTALPEDIDO agrees with what was billed); the order's is the items' sum less the order's
// discount percentage and value (together rounded to cents), plus its surcharge (a null value counts
// as 0). Each item's share of the order's total is its part of the items' sum,
// worked out in floating point (the exact product of two totals would pass the engine's 18 digits
// on a large order) and rounded to the column's four places. Freight stays apart: the order keeps
// it in its own column. The integration flag ends blank on every row the procedure covers.
// Each row is written once, and only when it holds something else: a sale totalled again with
// nothing changed makes no new record versions (each one is work for the server and for every
// reader until the garbage collector comes).
const char *kTotalizaPedido = R"(
CREATE OR ALTER PROCEDURE PTOTALIZA_PEDIDOCI (
  PCODEMPRESA VARCHAR(2), PTIPOPEDIDO VARCHAR(2), PCODPEDIDO VARCHAR(8), PCODCLIENTE VARCHAR(8))
AS
DECLARE VARIABLE VITENS NUMERIC(18,4) = 0;
DECLARE VARIABLE VTOTAL NUMERIC(18,4) = 0;
DECLARE VARIABLE VPERC NUMERIC(18,4) = 0;
DECLARE VARIABLE VVALOR NUMERIC(18,4) = 0;
DECLARE VARIABLE VACRESCIMO NUMERIC(18,4) = 0;
DECLARE VARIABLE VITEM NUMERIC(18,4);
DECLARE VARIABLE VRATEADO NUMERIC(18,4);
DECLARE VARIABLE VITEMGRAVADO NUMERIC(18,4);
DECLARE VARIABLE VRATEADOGRAVADO NUMERIC(18,4);
DECLARE VARIABLE VFLAG VARCHAR(1);
BEGIN
  SELECT COALESCE(VLRACRESCIMO, 0), COALESCE(DESCONTOPERC, 0), COALESCE(DESCONTOVLR, 0) FROM PEDIDOC
    WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO
    INTO VACRESCIMO, VPERC, VVALOR;
  SELECT COALESCE(SUM(ROUND(COALESCE(QUANTIDADE, 0) * (COALESCE(PRECOUNIT, 0) - COALESCE(DESCONTOVLR, 0)), 2)), 0)
    FROM PEDIDOI
    WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO
      AND CODCLIENTE = :PCODCLIENTE
    INTO VITENS;
  VTOTAL = VITENS - ROUND(CAST(VITENS * VPERC / 100 AS NUMERIC(18,4)) + VVALOR, 2) + VACRESCIMO;
  UPDATE PEDIDOC SET TOTALPEDIDO = :VTOTAL, FLAGINTEGRACAO = ' '
    WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO
      AND (TOTALPEDIDO IS DISTINCT FROM :VTOTAL OR FLAGINTEGRACAO IS NULL OR FLAGINTEGRACAO <> ' '
           OR CHAR_LENGTH(FLAGINTEGRACAO) <> 1);
  IF (VITENS = 0) THEN
  BEGIN
    VITENS = 1;
    VTOTAL = 1;
  END
  FOR SELECT ROUND(COALESCE(QUANTIDADE, 0) * (COALESCE(PRECOUNIT, 0) - COALESCE(DESCONTOVLR, 0)), 2) AS TOTAL,
             TOTALITEM, TOTALRATEADO, FLAGINTEGRACAO
    FROM PEDIDOI
    WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO
      AND CODCLIENTE = :PCODCLIENTE
    INTO VITEM, VITEMGRAVADO, VRATEADOGRAVADO, VFLAG
    AS CURSOR ITENS
  DO
  BEGIN
    IF (VTOTAL = VITENS) THEN
      VRATEADO = VITEM;
    ELSE
      VRATEADO = CAST(VITEM * CAST(VTOTAL AS DOUBLE PRECISION) / VITENS AS NUMERIC(18,4));
    IF (VITEMGRAVADO IS DISTINCT FROM VITEM OR VRATEADOGRAVADO IS DISTINCT FROM VRATEADO
        OR VFLAG IS NULL OR VFLAG <> ' ' OR CHAR_LENGTH(VFLAG) <> 1) THEN
      UPDATE PEDIDOI SET TOTALITEM = :VITEM, TOTALRATEADO = :VRATEADO, FLAGINTEGRACAO = ' '
        WHERE CURRENT OF ITENS;
  END
END
)";

// A writer of many items at once sets PEDIDOI_TOTAL_ADIADO in its transaction and totals the order
// once at the end (each total rewrites every item of the order).
// An item's quantity, price or discount per unit changes the order's totals; its description, taxes
// or the totals the procedure writes do not.
const char *kTotalItemInclusao = R"(
CREATE OR ALTER TRIGGER PEDIDOI_AI_TOTAL FOR PEDIDOI ACTIVE AFTER INSERT POSITION 10
AS
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'PEDIDOI_TOTAL_ADIADO') IS NULL) THEN
    EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI(NEW.CODEMPRESA, NEW.TIPOPEDIDO, NEW.CODPEDIDO, NEW.CODCLIENTE);
END
)";

const char *kTotalItemExclusao = R"(
CREATE OR ALTER TRIGGER PEDIDOI_AD_TOTAL FOR PEDIDOI ACTIVE AFTER DELETE POSITION 10
AS
BEGIN
  EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI(OLD.CODEMPRESA, OLD.TIPOPEDIDO, OLD.CODPEDIDO, OLD.CODCLIENTE);
END
)";

const char *kTotalItemAlteracao = R"(
CREATE OR ALTER TRIGGER PEDIDOI_AU_TOTAL FOR PEDIDOI ACTIVE AFTER UPDATE POSITION 10
AS
BEGIN
  IF (NEW.QUANTIDADE IS DISTINCT FROM OLD.QUANTIDADE OR NEW.PRECOUNIT IS DISTINCT FROM OLD.PRECOUNIT
      OR NEW.DESCONTOVLR IS DISTINCT FROM OLD.DESCONTOVLR) THEN
    EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI(NEW.CODEMPRESA, NEW.TIPOPEDIDO, NEW.CODPEDIDO, NEW.CODCLIENTE);
END
)";

// The header's discounts and surcharge changed (from null too) recompute the order. The procedure's
// own rewrite leaves them as they are, so it never runs itself again.
const char *kTotalCabecalho = R"(
CREATE OR ALTER TRIGGER PEDIDOC_AU0 FOR PEDIDOC ACTIVE AFTER UPDATE POSITION 0
AS
BEGIN
  IF (NEW.DESCONTOPERC IS DISTINCT FROM OLD.DESCONTOPERC OR NEW.DESCONTOVLR IS DISTINCT FROM OLD.DESCONTOVLR
      OR NEW.VLRACRESCIMO IS DISTINCT FROM OLD.VLRACRESCIMO) THEN
    EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI(NEW.CODEMPRESA, NEW.TIPOPEDIDO, NEW.CODPEDIDO, NEW.CODCLIENTE);
END
)";

// The client is part of the order's key: an order written without one keeps the empty code.
const char *kClientePedido = R"(
CREATE OR ALTER TRIGGER PEDIDOC_BIU_CLIENTE FOR PEDIDOC ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  IF (NEW.CODCLIENTE IS NULL) THEN
    NEW.CODCLIENTE = '';
END
)";

// What the reservations hold of a branch's stock: COMPPROD.QUANTBLOQUEADA follows every reserved
// item not yet taken into a sale (BAIXADO "S" holds nothing, so the sale's own stock row is not
// counted twice and a cancelled sale's item holds again). The grade's row is taken first, as the
// ledger writers take it, so that two counters never add to one balance at once.
const char *kBloqueioReserva = R"(
CREATE OR ALTER TRIGGER RESERVASI_BLOQUEIO FOR RESERVASI ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
DECLARE VARIABLE VEMPRESA VARCHAR(2);
DECLARE VARIABLE VNOVA NUMERIC(18,4) = 0;
DECLARE VARIABLE VANTIGA NUMERIC(18,4) = 0;
BEGIN
  IF (NOT DELETING) THEN
    IF (COALESCE(NEW.BAIXADO, 'N') <> 'S') THEN VNOVA = COALESCE(NEW.QUANTIDADE, 0);
  IF (NOT INSERTING) THEN
    IF (COALESCE(OLD.BAIXADO, 'N') <> 'S') THEN VANTIGA = COALESCE(OLD.QUANTIDADE, 0);
  IF (UPDATING) THEN
    IF (NEW.CODRESERVA = OLD.CODRESERVA AND NEW.CODPROD = OLD.CODPROD AND NEW.CODGRADE = OLD.CODGRADE) THEN
    BEGIN
      VNOVA = VNOVA - VANTIGA;
      VANTIGA = 0;
    END
  IF (VANTIGA <> 0) THEN
  BEGIN
    VEMPRESA = NULL;
    SELECT CODEMPRESA FROM RESERVASC WHERE CODRESERVA = OLD.CODRESERVA INTO VEMPRESA;
    IF (VEMPRESA IS NOT NULL) THEN
    BEGIN
      EXECUTE PROCEDURE PTRAVA_COMPPROD(OLD.CODPROD, :VEMPRESA, OLD.CODGRADE);
      UPDATE COMPPROD SET QUANTBLOQUEADA = COALESCE(QUANTBLOQUEADA, 0) - :VANTIGA
        WHERE CODPROD = OLD.CODPROD AND CODEMPRESA = :VEMPRESA AND CODGRADE = OLD.CODGRADE;
    END
  END
  IF (VNOVA <> 0) THEN
  BEGIN
    VEMPRESA = NULL;
    SELECT CODEMPRESA FROM RESERVASC WHERE CODRESERVA = NEW.CODRESERVA INTO VEMPRESA;
    IF (VEMPRESA IS NOT NULL) THEN
    BEGIN
      EXECUTE PROCEDURE PTRAVA_COMPPROD(NEW.CODPROD, :VEMPRESA, NEW.CODGRADE);
      UPDATE COMPPROD SET QUANTBLOQUEADA = COALESCE(QUANTBLOQUEADA, 0) + :VNOVA
        WHERE CODPROD = NEW.CODPROD AND CODEMPRESA = :VEMPRESA AND CODGRADE = NEW.CODGRADE;
    END
  END
END
)";

} // namespace

std::vector<Rotina> rotinasPedidos()
{
    return {
        {"PTOTALIZA_PEDIDOCI", "Faturamento_ChavePedidoCliente", QString::fromUtf8(kTotalizaPedido)},
        {"PEDIDOI_AI_TOTAL", "Faturamento_ChavePedidoCliente", QString::fromUtf8(kTotalItemInclusao)},
        {"PEDIDOI_AD_TOTAL", "Faturamento_ChavePedidoCliente", QString::fromUtf8(kTotalItemExclusao)},
        {"PEDIDOI_AU_TOTAL", "Faturamento_ChavePedidoCliente", QString::fromUtf8(kTotalItemAlteracao)},
        {"PEDIDOC_AU0", "Faturamento_ChavePedidoCliente", QString::fromUtf8(kTotalCabecalho)},
        {"PEDIDOC_BIU_CLIENTE", "Faturamento_ChavePedidoCliente", QString::fromUtf8(kClientePedido)},
        {"RESERVASI_BLOQUEIO", "Pdv_ReservaOrcamento", QString::fromUtf8(kBloqueioReserva)},
    };
}

} // namespace dbupdate
