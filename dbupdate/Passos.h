#pragma once

#include "Esquema.h"

#include <vector>

namespace dbupdate {

// The steps of each area, in the order they run. A new step goes at the end of its area's list
// (or just before the step it must precede); an area's list goes after the areas whose tables it
// needs. A committed step's name and code never change: a database that recorded it never runs it
// again, so a correction is a new step. Steps write DDL from the program's own texts only; a name
// read from the database goes in through identificadorCitado (Esquema.h).

// What the update register keeps of a failed step; first, so that every later step's failure is kept.
std::vector<Passo> passosAtualizacaoBD();
std::vector<Passo> passosDominios();
std::vector<Passo> passosInicio();
std::vector<Passo> passosMenu();        // main menu and fiscal-printer parameters
std::vector<Passo> passosTelas();       // base forms, search and listing configuration, agenda
std::vector<Passo> passosImpressao();   // printer settings and labels
std::vector<Passo> passosMovimentos();  // stock ledger, cash, instalments, audit, integration, accounting
std::vector<Passo> passosValidadores(); // postal codes, currencies, client and seller checks
std::vector<Passo> passosUsuarios();    // users, their rights and password hashes
std::vector<Passo> passosLogin();       // cash periods and what the login reads
std::vector<Passo> passosMeuMenu();     // favourite menu, idle time, fingerprints
std::vector<Passo> passosLiberacao();   // supervisor releases and remote release requests
std::vector<Passo> passosEmpresa();     // company, fiscal and operation registers
std::vector<Passo> passosParametros();  // parameter tables and print-position layouts
std::vector<Passo> passosFinanceiro();  // payment terms and titles
std::vector<Passo>
passosParceiros();                   // carriers, client classes, cities, accounts and other partner registers
std::vector<Passo> passosSaldos();   // stock ledger and accounting balances under concurrent writers
std::vector<Passo> passosProdutos(); // product tables, classification registers and CSOSN
std::vector<Passo> passosClientes(); // client record, its satellites, carriers and countries
std::vector<Passo> passosCreditos(); // customer credits, free credit, credit applications
std::vector<Passo> passosFornecedores(); // suppliers, salespeople, commissions and goals
// Stock foundations: movement types, serials, lots, the tables the movement history reads.
std::vector<Passo> passosEstoque();
// The product form: what it reads of deliveries, purchases and applications.
std::vector<Passo> passosFormProduto();
// The product form's companions: supplier links, pictures, stock by location, its settings.
std::vector<Passo> passosProdutoCompanhias();
// Tanks, pumps and nozzles, shifts.
std::vector<Passo> passosPosto();
// Station parameters and the shift's movement tables the fiscal-printer front end writes.
std::vector<Passo> passosPostoMovimento();
// Card administrators, agreements, freight, fuel contracts, segment prices.
std::vector<Passo> passosConvenios();
// Stock in/out documents and their settings.
std::vector<Passo> passosEntradaSaida();
// Deliveries: plan, statuses, profiles, parameters; the cost-centre apportionment.
std::vector<Passo> passosEntregas();
// The shop data of products: e-commerce records, parameters, group characteristics.
std::vector<Passo> passosECommerce();
// Shift openings and their numbering.
std::vector<Passo> passosAberturaTurno();
// Tank gauge tables and physical tank measurements.
std::vector<Passo> passosMedicaoFisica();
// Serials of sales, returns and entries, and the web integration switches they read.
std::vector<Passo> passosSeriais();
// Optical prescriptions, their statuses and doctors.
std::vector<Passo> passosReceitas();
// The shift closing by pump totalisers and the columns its difference order writes.
std::vector<Passo> passosEncerrantes();
// Imports of quotes, counter orders and fiscal coupons into sales: the quote and invoice tables they read.
std::vector<Passo> passosImportacoes();
// The fiscal-printer side of the station: day data, orders rebuilt from coupons, the fuel book.
std::vector<Passo> passosPostoEcf();
// The PDV settings: bar codes per branch, profitability, exempt groups, accounts per instalment.
std::vector<Passo> passosPdv();
// The order entry and invoicing: the order, instalment, invoice and boleto tables, the client in the
// order's key.
std::vector<Passo> passosFaturamento();
// What an invoicing writes besides its invoices: consignments, receivables, the journal of the
// values it overwrote.
std::vector<Passo> passosEscritasFatura();
// The import declaration of an order and of its invoice.
std::vector<Passo> passosImportacaoFatura();
std::vector<Passo> passosImportaNFe();
// The transport data of an invoice and the vehicle register.
std::vector<Passo> passosNotaSaida();
// The printed documents of invoicing: the receivables grouped into a bill.
std::vector<Passo> passosImpressaoFatura();
// The billing cancellation's settings.
std::vector<Passo> passosCancelamentoFatura();
// Boletos: the bank collection parameters, the terms that print none, the boleto numbers.
std::vector<Passo> passosBoletos();
std::vector<Passo> passosEnvioNota();
// The electronic documents' certificate, transmission, invalidation and signer-version tables.
std::vector<Passo> passosServicosNFe();
// The monthly fiscal file: the branches' fiscal printers, the branch of each invalidated NF-e range.
std::vector<Passo> passosSintegra();
// The NF-e sending's contingency: the normal key kept, the DPEC registration, the forms a branch may use.
std::vector<Passo> passosEnvioNFe();
// The addresses of the NF-e web services.
std::vector<Passo> passosTransmissaoNFe();
// The NFS-e settings, its batch and RPS tables and their numbers.
std::vector<Passo> passosNFSe();
// The NF-e builder's register data (the branch's CNAE).
std::vector<Passo> passosEmissaoNFe();
// The NFS-e of a receivable title: the sale it came from, kept with the title's complement.
std::vector<Passo> passosDocumentoNFSe();
// The purchase entry's header, items and ST outside the invoice, and what it reads of purchase orders.
std::vector<Passo> passosEntradaProdutos();
// The invoice models an entry carries and the complement of utility invoices with its code tables.
std::vector<Passo> passosDadosFiscaisEntrada();
// The entry's consignment by document (MERCCON, ESPECON, ESPECONLOTE) and the operation list of
// PARATLM.GRAVAVENDA.
std::vector<Passo> passosConsignacaoDocumentos();
// The user functions of the report formulas (GREL_FUNCOES).
std::vector<Passo> passosGeradorRelatorios();
std::vector<Passo> passosRelatoriosFinanceiros();
// The cash flows' reading of the issued pre-dated cheques.
std::vector<Passo> passosFluxoCaixa();
// What the index statistics' recompute records.
std::vector<Passo> passosEstatisticas();

} // namespace dbupdate
