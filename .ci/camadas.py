#!/usr/bin/env python3
"""Layering checks read from the Map of CONTRIBUTING.md.

Always: widget headers only in ui/ folders (and the few folders named in WIDGETS_FORA_DE_UI), project
includes only as the Map lists them, and no cycle of folders through the includes (but those of
CICLOS_PERMITIDOS). Behind flags, all given by .ci/run:
--globais (logic reading shell/nucleo/Globais.h), --tabelas (SQL on a table of DONOS_TABELAS outside
the area that owns it, but in tests and the files of TABELAS_PERMITIDAS) and --perguntas (a question
callback in a logic header, but those of PERGUNTAS_PERMITIDAS). One line per violation,
"file:line: rule: found"; exit 1 when there is any. A Map row whose "may include" cell says
"part of `X/`" names a sub-folder of X's library: its files are X's.

A question callback is a `std::function<R(A)>` (a declaration, a parameter, a member or the type of a
`using` alias) whose result R is `bool` or a choice (`std::optional<...>`) and whose parameters A
take a text (`QString` or `QStringView`): the shape of "ask the clerk this and tell me the answer".
Its name is the alias's, or the identifier that follows the type. Logic headers are the `.h` files
outside ui/ folders, tests, the test support and the free rows (app, bench); comments are skipped.
Logic that needs an answer midway refuses with the question (shell::Recusa::perguntando) and runs
again with it (shell::Respostas); a callback that stays is listed with why it holds no lock.
"""

import argparse
import os
import re
import subprocess
import sys
from collections import Counter, defaultdict

PASTA_QT_WIDGETS = "/usr/include/x86_64-linux-gnu/qt6/QtWidgets"
PASTA_QT_GUI = "/usr/include/x86_64-linux-gnu/qt6/QtGui"

# When the Qt headers are not installed: the QtWidgets classes a form is likely to include.
WIDGETS_FIXOS = """
QAbstractButton QAbstractItemDelegate QAbstractItemView QAbstractScrollArea QAbstractSlider
QAbstractSpinBox QApplication QBoxLayout QButtonGroup QCalendarWidget QCheckBox QColorDialog
QColumnView QComboBox QCommandLinkButton QCommonStyle QCompleter QDataWidgetMapper QDateEdit
QDateTimeEdit QDial QDialog QDialogButtonBox QDockWidget QDoubleSpinBox QErrorMessage QFileDialog
QFileIconProvider QFocusFrame QFontComboBox QFontDialog QFormLayout QFrame QGraphicsEllipseItem
QGraphicsItem QGraphicsLineItem QGraphicsPixmapItem QGraphicsProxyWidget QGraphicsRectItem
QGraphicsScene QGraphicsSimpleTextItem QGraphicsTextItem QGraphicsView QGraphicsWidget QGridLayout
QGroupBox QHBoxLayout QHeaderView QInputDialog QItemDelegate QKeySequenceEdit QLCDNumber QLabel
QLayout QLayoutItem QLineEdit QListView QListWidget QListWidgetItem QMainWindow QMdiArea
QMdiSubWindow QMenu QMenuBar QMessageBox QPlainTextEdit QProgressBar QProgressDialog QProxyStyle
QPushButton QRadioButton QRubberBand QScrollArea QScrollBar QScroller QSizeGrip QSizePolicy QSlider
QSpacerItem QSpinBox QSplashScreen QSplitter QStackedLayout QStackedWidget QStatusBar QStyle
QStyleFactory QStyleOption QStyleOptionViewItem QStylePainter QStyledItemDelegate QSystemTrayIcon
QTabBar QTabWidget QTableView QTableWidget QTableWidgetItem QTextBrowser QTextEdit QTimeEdit
QToolBar QToolBox QToolButton QToolTip QTreeView QTreeWidget QTreeWidgetItem QUndoView
QVBoxLayout QWhatsThis QWidget QWidgetAction QWizard QWizardPage
""".split()

# Widgets of other modules: they derive from QWidget and pull QtWidgets in just the same.
WIDGETS_OUTROS_MODULOS = """
QAbstractPrintDialog QPageSetupDialog QPrintDialog QPrintPreviewDialog QPrintPreviewWidget
QChartView QOpenGLWidget
""".split()

# Folders outside ui/ that may include widgets, with the reason.
WIDGETS_FORA_DE_UI = {
    "app": "the composition root starts the QApplication and opens the main window",
    "bench": "benchmarks of forms need a QApplication",
    "tests/support": "teste::aplicacao() and the visible-area helpers the ui tests share",
}

# Includes the Map does not allow that stand for now: (file, included header) -> reason.
_INI_SEM_PLATFORM = ("reads Corvane.ini through platform's ini files, from before this check; "
                     "the Map row lists no platform")
_VENDA_NO_BALCAO = ("the finalisation's several-workstation race has counters selling the same products through "
                    "the sale's closing; pdv sits beside purchases in the Map")
PERMITIDOS = {
    ("billing/variospedidos/tests/FaturaVariosPedidos_dbtest.cpp", "billing/cancelamento/CancelaFatur.h"):
        "a cancelled invoice of several orders gives its orders back to the search; the cancellation sits beside "
        "this row, not below it",
    ("shell/nucleo/Computador.cpp", "platform/NomeComputador.h"):
        "shell's workstation name is platform's; the shell/nucleo row does not list platform",
    ("shell/servicos/Email.cpp", "platform/ArquivoIni.h"): _INI_SEM_PLATFORM,
    ("shell/servicos/Email.cpp", "platform/ProcessoFilho.h"):
        "the mail program starts with the default signal mask; the shell/servicos row does not list platform",
    ("printing/DestinoImpressao.cpp", "platform/ProcessoFilho.h"):
        "the spooler starts with the default signal mask; the printing row does not list platform",
    ("billing/digitacao/NfRemota.cpp", "platform/ArquivoIni.h"):
        "the remote NF database is named in caminho.ini beside the program; the billing row lists no platform",
    ("clients/CartasSelecao.cpp", "platform/ArquivoIni.h"): _INI_SEM_PLATFORM,
    ("clients/PesquisaCheques.cpp", "platform/ArquivoIni.h"): _INI_SEM_PLATFORM,
    ("prescriptions/ImpressaoReceitas.cpp", "platform/ArquivoIni.h"): _INI_SEM_PLATFORM,
    ("products/CadProd.cpp", "platform/ArquivoIni.h"): _INI_SEM_PLATFORM,
    ("products/ui/CadProd.cpp", "platform/ArquivoIni.h"): _INI_SEM_PLATFORM,
    ("products/ui/CadProd.cpp", "platform/EscritaIni.h"): _INI_SEM_PLATFORM,
    ("products/ui/PesqProduto.cpp", "platform/ArquivoIni.h"): _INI_SEM_PLATFORM,
    ("products/ui/PesqProduto.cpp", "platform/EscritaIni.h"): _INI_SEM_PLATFORM,
    ("stock/ConfereMvGeral.cpp", "platform/ArquivoIni.h"): _INI_SEM_PLATFORM,
    ("pdv/ui/ExportaBalanca.cpp", "platform/ArquivoIni.h"):
        "the scale exports' starting folders are Corvane.ini settings; the pdv row lists no platform",
    ("purchases/entrada/tests/FinalizacaoConcorrente_dbtest.cpp", "pdv/NumeracaoPedido.h"): _VENDA_NO_BALCAO,
    ("purchases/entrada/tests/FinalizacaoConcorrente_dbtest.cpp", "pdv/encerramento/EstadoEncerramento.h"): _VENDA_NO_BALCAO,
    ("purchases/entrada/tests/FinalizacaoConcorrente_dbtest.cpp", "pdv/encerramento/ServicoEncerramento.h"): _VENDA_NO_BALCAO,
    ("purchases/entrada/tests/FinalizacaoConcorrente_dbtest.cpp", "pdv/tests/support/CaixasConcorrentes.h"): _VENDA_NO_BALCAO,
    ("prescriptions/ui/harness/JanelaReceitas.cpp", "prescriptions/tests/support/PedidoLentes.h"):
        "a developer's window on a fixture order (not built by default), linked with the test support",
    ("prescriptions/ui/harness/JanelaReceitas.cpp", "tests/support/BancoTeste.h"):
        "a developer's window on a fixture order (not built by default), linked with the test support",
}

GLOBAIS = "shell/nucleo/Globais.h"

# Table -> the area that owns its SQL.
DONOS_TABELAS = {"PRODUTO": "products", "PRODCLIENTE": "products", "CLIENTE": "clients", "FORNECE": "suppliers"}
# The station's tanks, pumps and nozzles, shifts, closings, measurements, Reduction Z data, parameters
# and fuel contracts. The coupons (ENCERRA, VENDPDV) are the counter's, not the station's.
DONOS_TABELAS.update(dict.fromkeys((
    "TANQUES", "BOMBAS", "BOMBAS_C", "BOMBAS_LACRE", "TURNOS", "MVTURNO", "FECHAMC", "FECHAMI", "MEDFISICA",
    "TABELAMEDICAO", "MVABAST", "MVENCERRANTES", "MVLANCDESP", "MVSANGSUPR", "ECFGERAL", "PARAPOSTO",
    "SEGMPROM", "CLIENTEPROM", "PRODUTOAUT", "CLIENTEAUT", "CLIENTEPLACA", "CXCENTRALIZADO", "MVCXCENTRALIZADO",
    "ANALISC", "ANALISI"),
    "station"))
# Stock's documents, inventories, transfers and special prices; the ledger, serials and lots are the
# writer's in shell/estoque, and the invoices wait for the area that will issue them.
DONOS_TABELAS.update(dict.fromkeys(("MVENTSAI", "NUMEROSENTSAI", "INVENTA", "TRANSFESTOQUE", "PRECOSESPECIAIS"), "stock"))
# The registers' company, fiscal, operation, partner and financial tables and payment terms.
DONOS_TABELAS.update(dict.fromkeys((
    "ESTADOS", "CIDADES", "BAIRROS", "PRACTRA", "CONDPAG", "FORPGTO", "PLANOSFINANC", "CFOP", "CDOPERC", "CAUSINV",
    "TIPODOC", "TIPOLAN", "HISTCTB", "CADSEGM", "CLASCLI", "TIPOFOR", "TRANSPT"), "registers"))
# The counter's requests for products that were not available.
DONOS_TABELAS.update(dict.fromkeys(("SOL_PROD_IND_C", "SOL_PROD_IND_I"), "pdv"))
# The invoices issued from orders, the goods taken in exchange, the kits' components as sold, the
# boleto layouts and the projects are the order entry's and invoicing's.
# The monthly fiscal file: the branches' fiscal printers and the invalidated NF-e ranges it lists.
DONOS_TABELAS.update(dict.fromkeys(("PDVFISC", "INUTILIZACAONFE"), "fiscal/sintegra"))
# The fiscal-printer records kept by hand and the Z reductions of the mapa resumo.
DONOS_TABELAS.update(dict.fromkeys(("SINTEGRA60M", "SINTEGRA60A", "SINTEGRA60D", "SINTEGRA60I", "SINTEGRA60R",
                                    "REDUCAOZ_C", "REDUCAOZ_I"), "fiscal/sintegra"))
# A branch's NF-e certificate text and the authority's addresses per state: the NF-e configuration's.
DONOS_TABELAS.update(dict.fromkeys(("NFECERT", "ENDERECOSNFE"), "nfe"))
DONOS_TABELAS.update(dict.fromkeys(("NFSAIDC", "NFSAIDI", "CTPERMU", "BAIXANF", "CADBOLC", "PROJETOC"), "billing"))
# The order tables: each area writes its own order types through the orders face.
DONOS_TABELAS.update(dict.fromkeys(("PEDIDOC", "PEDIDOI", "PRDNCAD", "PARCPEDC", "COMPPEDIDOC"), "orders"))
# The invoices' numbers.
DONOS_TABELAS.update(dict.fromkeys(("NUMERNF",), "billing"))
# The receivable titles are the instalment writers' in shell/financeiro: an owner may be a Map row.
DONOS_TABELAS.update(dict.fromkeys(("DOCUREC",), "shell/financeiro"))
# The update steps are the schema itself: their procedures and triggers name every table.
FORA_DA_MEDICAO_TABELAS = ("dbupdate",)
# Tests are not measured either: a test builds its fixture on any table, whoever owns it, and reads
# back what the code under test wrote there.

# SQL on another area's table that stands: (file, table) -> reason. Reports that join many tables
# keep their statement, as its one query is the report.
_RELATORIO = "a report or listing: one statement joins the product to its rows for the description or a column"
_ABAIXO_DE_PRODUTOS = "sits below products in the Map and cannot call its face"
_BANCADA = "the benchmark's generated database inserts its products, as a test fixture does"
_BANCADA_PARCEIROS = "the benchmark's generated database inserts its clients and suppliers, as a test fixture does"
_RELATORIO_NOMES = "a report or listing: one statement joins its rows to the client's or the supplier's name and data"
_ABAIXO_DE_CLIENTES = "sits below clients in the Map and cannot call its face"
_ABAIXO_DE_FORNECEDORES = "sits below suppliers in the Map and cannot call its face"
_ABAIXO_DE_POSTO = "sits below station in the Map and cannot call its face"
_ABAIXO_DE_FATURAMENTO = "sits below billing in the Map and cannot call its face"
_BANCADA_POSTO = "the benchmark's generated database inserts its tanks, nozzles, closings and parameters, " \
                 "as a test fixture does"
_EXCLUSAO_PRODUTO = "a product never moved is deleted with its promotional and special prices, which the next " \
                    "product under its code would inherit; products "
_ABAIXO_DE_CADASTROS = "sits below registers in the Map and cannot call its face"
_BANCADA_CADASTROS = "the benchmark's generated database inserts its cities and operation types, as a test fixture does"
_RELATORIO_CADASTROS = "a report or listing: one statement joins its rows to the city, operation type, term or " \
                       "other register they name"
_LISTAS_CLIENTES = "the client lists read each coded field's names in one statement, beside the sellers' and routes'"
_SELECAO_CLIENTES = "the client selection's one statement joins the client to its city, class and segment, and " \
                    "filters by route"
_TICKETS = "the delivery ticket printout reads the term and payment form its rows name"
_SONDAS_TURNO = "the open-shift and closing probes join the shift to its name and seller; shell " + _ABAIXO_DE_POSTO
TABELAS_PERMITIDAS = {
    ("reports/common/Relatorio.cpp", "TURNOS"):
        "the report forms' shift pair lists the shifts' codes and names in one statement, beside the branches', "
        "sellers' and groups'",
    ("reports/common/Relatorio.cpp", "FORNECE"):
        "the report forms' supplier pair lists the suppliers' codes and names in one statement, beside the "
        "branches' and groups'",
    # the monthly fiscal file reads the other areas' rows of the period as they stand, one statement each
    ("fiscal/sintegra/ConsultasSintegra.cpp", "PRODUTO"): "the monthly fiscal file: a product's existence, ICMS rate and record-75 data, "
        "with its fiscal class, and the products beside the coupons and invoice items it reads",
    ("fiscal/sintegra/ConsultasSintegra.cpp", "TANQUES"): "the monthly fiscal file: the state's code of the fuel in a tank",
    ("fiscal/sintegra/ConsultasSintegra.cpp", "ESTADOS"): "the monthly fiscal file: the internal ICMS rate of the branch's state",
    ("fiscal/sintegra/ConsultasSintegra.cpp", "NFSAIDC"): "the monthly fiscal file: an issued invoice's items with their CST and product",
    ("fiscal/sintegra/ConsultasSintegra.cpp", "NFSAIDI"): "the monthly fiscal file: an issued invoice's items and their total",
    ("shell/inicio/Sondas.cpp", "NFECERT"):
        "the start's probe of the branch's certificate name (and the NFS-e's through it); shell sits below nfe "
        "in the Map and cannot call its face",
    ("fiscal/sintegra/NotasEntrada.cpp", "CDOPERC"): "the monthly fiscal file: the period's entry invoices with "
        "their operation type's book codes, one statement per register",
    ("fiscal/sintegra/NotasEntrada.cpp", "FORNECE"): "the monthly fiscal file: the period's entry invoices with "
        "their supplier's document, state and address, one statement per register",
    ("fiscal/sintegra/NotasEntrada.cpp", "CIDADES"): "the monthly fiscal file: the period's entry invoices with "
        "their supplier's city, one statement per register",
    ("fiscal/sintegra/NotasEntrada.cpp", "PRODUTO"): "the monthly fiscal file: an entry invoice's items with their "
        "product's substitution-tax mark and margin",
    ("fiscal/sintegra/Conhecimentos.cpp", "CDOPERC"): "the monthly fiscal file: the period's freight bills of the "
        "entries with their operation's book code, one statement per register",
    ("fiscal/sintegra/Conhecimentos.cpp", "FORNECE"): "the monthly fiscal file: the period's freight bills of the "
        "entries with their supplier's city, one statement per register",
    ("fiscal/sintegra/Conhecimentos.cpp", "TRANSPT"): "the monthly fiscal file: the period's freight bills of the "
        "entries with their carrier's document and address, one statement per register",
    ("fiscal/sintegra/Conhecimentos.cpp", "CIDADES"): "the monthly fiscal file: the period's freight bills of the "
        "entries with their carrier's and supplier's cities, one statement per register",
    ("nfe/transmissao/TransmissaoNFe.cpp", "INUTILIZACAONFE"):
        "the range the tax authority accepted is recorded with its branch by the invalidation itself",
    ("billing/variospedidos/FaturaVariosPedidos.cpp", "PEDIDOC"):
        "a search across a client's orders, joined to their operation's stock flag and to the invoices and "
        "links that exclude them (and to the bill's receivables): one statement",
    ("billing/variospedidos/FaturaVariosPedidos.cpp", "CDOPERC"):
        "the order search keeps the orders whose own operation wrote their stock, in the same statement",
    ("bench/Concorrencia_bench.cpp", "PRODUTO"): _BANCADA,
    ("bench/GravacaoEntrada_bench.cpp", "PRODUTO"): _BANCADA,
    ("bench/ImportacaoOc_bench.cpp", "PRODUTO"): _BANCADA,
    ("bench/DigEmNf_bench.cpp", "PRODUTO"): _BANCADA,
    ("bench/Faturamento_bench.cpp", "PRODUTO"): _BANCADA,
    ("bench/VendasEcf_bench.cpp", "PRODUTO"): _BANCADA,
    ("bench/Faturamento_bench.cpp", "CLIENTE"): _BANCADA_PARCEIROS,
    ("bench/Faturamento_bench.cpp", "CDOPERC"): _BANCADA_CADASTROS,
    ("bench/GravacaoEntrada_bench.cpp", "CDOPERC"): _BANCADA_CADASTROS,
    ("bench/ImportacaoOc_bench.cpp", "CDOPERC"): _BANCADA_CADASTROS,
    ("bench/ImportacaoNFeCompleta_bench.cpp", "PRODUTO"): _BANCADA,
    ("bench/ImportacaoNFeCompleta_bench.cpp", "FORNECE"): _BANCADA_PARCEIROS,
    ("bench/ImportacaoNFeCompleta_bench.cpp", "CDOPERC"): _BANCADA_CADASTROS,
    ("bench/ImportacaoNFeCompleta_bench.cpp", "CFOP"): _BANCADA_CADASTROS,
    ("bench/ImportacaoNFeCompleta_bench.cpp", "TIPODOC"): _BANCADA_CADASTROS,
    ("bench/ExecucaoFaturamento_bench.cpp", "PRODUTO"): _BANCADA,
    ("bench/ExecucaoFaturamento_bench.cpp", "CLIENTE"): _BANCADA_PARCEIROS,
    ("bench/ExecucaoFaturamento_bench.cpp", "CDOPERC"): _BANCADA_CADASTROS,
    ("bench/ExecucaoFaturamento_bench.cpp", "CONDPAG"): _BANCADA_CADASTROS,
    ("bench/VendaPareada_bench.cpp", "CDOPERC"): _BANCADA_CADASTROS,
    ("bench/VendaPareada_bench.cpp", "TIPOLAN"): _BANCADA_CADASTROS,
    ("bench/VendaPareada_bench.cpp", "CONDPAG"): _BANCADA_CADASTROS,
    ("bench/ImportaOrcamento_bench.cpp", "PRODUTO"): _BANCADA,
    ("bench/ImportaOrcamento_bench.cpp", "CLIENTE"): _BANCADA_PARCEIROS,
    ("bench/ImportaOrcamento_bench.cpp", "CONDPAG"): _BANCADA_CADASTROS,
    ("bench/ImportaOrcamento_bench.cpp", "CDOPERC"): _BANCADA_CADASTROS,
    ("bench/VendaBalcao.h", "PRODUTO"): _BANCADA,
    ("bench/Encerrantes_bench.cpp", "PRODUTO"): _BANCADA,
    ("bench/Kardex_bench.cpp", "PRODUTO"): _BANCADA,
    ("bench/LivroLmc_bench.cpp", "PRODUTO"): _BANCADA,
    ("bench/MvGeral_bench.cpp", "PRODUTO"): _BANCADA,
    ("bench/Pareados_bench.cpp", "PRODUTO"): _BANCADA,
    ("bench/ProdutosGerados.h", "PRODUTO"): _BANCADA,
    ("bench/Pesquisa_bench.cpp", "PRODUTO"): _BANCADA,
    ("billing/faturamento/CargaAbertura.cpp", "PRODUTO"):
        "the ST paid in advance and the purchase entries' ST note read the order's items or purchase lines "
        "with their product's ST columns in one read",
    ("billing/faturamento/CargaAbertura.cpp", "FORNECE"):
        "the ST paid in advance reads the state of the product's or the purchase invoice's supplier in the "
        "same read",
    ("billing/impressao/CargaImpressaoNota.cpp", "PRODUTO"): _RELATORIO + " (the invoice printout's items)",
    ("billing/impressao/CargaImpressaoNota.cpp", "CLIENTE"): _RELATORIO_NOMES + " (the printed invoice's client)",
    ("billing/impressao/CargaImpressaoNota.cpp", "PRODCLIENTE"): _RELATORIO + " (the client's own code of a printed item)",
    ("billing/impressao/CargaDocumentos.cpp", "PRODUTO"): _RELATORIO + " (the order printout's items)",
    ("billing/impressao/CargaDocumentos.cpp", "CLIENTE"): _RELATORIO_NOMES + " (the order, proposal and duplicata's client)",
    ("billing/digitacao/SqlPedido.cpp", "PRODUTO"): _RELATORIO + " (a kit's components as sold, with their kind)",
    ("clients/ListaCreditos.cpp", "PRODUTO"): _RELATORIO + " (the items of a credit's order)",
    ("deliveries/DefineEntrega.cpp", "PRODUTO"): _RELATORIO + " (a plan's items)",
    ("deliveries/TicketsEntrega.cpp", "PRODUTO"): _RELATORIO + " (ticket items with stock and manufacturer)",
    ("prescriptions/ImpressaoReceitas.cpp", "PRODUTO"): _RELATORIO + " (an order's items with family and price)",
    ("prescriptions/Receitas.cpp", "PRODUTO"): _RELATORIO + " (the four lens groups' products of a prescription)",
    ("printing/EmissaoEtiquetasProduto.cpp", "PRODUTO"):
        "the product labels' selection and fields; printing " + _ABAIXO_DE_PRODUTOS,
    ("printing/Etiquetas.cpp", "PRODUTO"): "the label engine's joins from the product row; printing " + _ABAIXO_DE_PRODUTOS,
    ("printing/EtiquetasFolha.cpp", "PRODUTO"): "a sheet label's stored price; printing " + _ABAIXO_DE_PRODUTOS,
    ("printing/EtiquetasMatriciais.cpp", "PRODUTO"): "a text label's product fields; printing " + _ABAIXO_DE_PRODUTOS,
    ("shell/cadastro/ConfPesquisa.cpp", "PRODUTO"): "the configured product search joins stock, groups and suppliers; "
                                                    "shell " + _ABAIXO_DE_PRODUTOS,
    ("shell/estoque/MvGeral.cpp", "PRODUTO"): "the stock-ledger writer's mirror and fraction checks in its own "
                                              "statements; shell " + _ABAIXO_DE_PRODUTOS,
    ("station/AnalisesCombustivel.cpp", "PRODUTO"): _RELATORIO + " (the analyses' printouts)",
    ("station/AnalisesCombustivel.cpp", "FORNECE"): _RELATORIO_NOMES + " (the analyses' printouts)",
    ("station/AnalisesCombustivel.cpp", "TRANSPT"): _RELATORIO_NOMES + " (the analyses' printouts: the carrier)",
    ("station/ComparaEncerra.cpp", "PRODUTO"): _RELATORIO + " (nozzles, tanks and closing rows)",
    ("station/ContratosCombustivel.cpp", "PRODUTO"): _RELATORIO + " (a contract's promotional and authorised products)",
    ("station/Encerrantes.cpp", "PRODUTO"): _RELATORIO + " (nozzles, coupons and orders of a closing by group)",
    ("station/GraficosVenda.cpp", "PRODUTO"): _RELATORIO + " (coupon items of the sales charts)",
    ("station/ImpEncerrante.cpp", "PRODUTO"): _RELATORIO + " (a closing's printout by group)",
    ("station/ListasPosto.cpp", "PRODUTO"): _RELATORIO + " (the tanks' list)",
    ("station/MedicaoFisica.cpp", "PRODUTO"): _RELATORIO + " (tanks and measurements)",
    ("station/PrecoPromSegmento.cpp", "PRODUTO"): _RELATORIO + " (a segment's promotional prices)",
    ("stock/ImpEntSai.cpp", "PRODUTO"): _RELATORIO + " (the stock documents' printout)",
    ("stock/ImportaOrcamento.cpp", "PRODUTO"): _RELATORIO + " (a quote's items, kits and groups)",
    ("stock/Kardex.cpp", "PRODUTO"): _RELATORIO + " (the movement history)",
    ("stock/Referencias.cpp", "PRODUTO"): _RELATORIO + " (products of a reference with their branch stock)",
    ("stock/RelKardex.cpp", "PRODUTO"): _RELATORIO + " (the movement report's products)",
    ("stock/ValidaItensOrcamento.cpp", "PRODUTO"): _RELATORIO + " (a counter order's items by reference)",
    ("suppliers/Fornecedores.cpp", "PRODUTO"): _RELATORIO + " (a purchase order's items)",
    ("bench/CreditoDisponivel_bench.cpp", "CLIENTE"): _BANCADA_PARCEIROS,
    ("bench/DigEmNf_bench.cpp", "CLIENTE"): _BANCADA_PARCEIROS,
    ("bench/VendaBalcao.h", "CLIENTE"): _BANCADA_PARCEIROS,
    ("bench/Kardex_bench.cpp", "CLIENTE"): _BANCADA_PARCEIROS,
    ("bench/Kardex_bench.cpp", "FORNECE"): _BANCADA_PARCEIROS,
    ("bench/GravacaoEntrada_bench.cpp", "FORNECE"): _BANCADA_PARCEIROS,
    ("bench/ImportacaoOc_bench.cpp", "FORNECE"): _BANCADA_PARCEIROS,
    ("purchases/entrada/Transferencias.cpp", "NFSAIDC"): "the count of the sister branches' transfer invoices "
        "to receive joins them to their operation and stored XML in one statement, and the receiving entry's claim "
        "of one (NFTRANSF, its own column) is one conditional update; purchases sits beside billing in the Map and "
        "cannot call its face",
    ("purchases/importanfe/NotasReceber.cpp", "NFSAIDC"): "the sister branches' transfer invoices to receive, "
        "listed with their operation, recipient and stored XML in one statement, and the order and client behind "
        "one; purchases sits beside billing in the Map and cannot call its face",
    ("purchases/importanfe/NotasReceber.cpp", "NFSAIDI"): "a transfer invoice's items listed with their product's "
        "description in one statement; purchases sits beside billing in the Map and cannot call its face",
    ("purchases/importanfe/NotasReceber.cpp", "PRODUTO"): _RELATORIO + " (a transfer invoice's items)",
    ("purchases/importanfe/NotasReceber.cpp", "CDOPERC"): _RELATORIO_CADASTROS + " (the transfer invoices' "
        "operation and the transfer operations of the filter)",
    ("purchases/importanfe/NotasReceber.cpp", "CLIENTE"): _RELATORIO_NOMES + " (a transfer invoice's recipient "
        "and the supplier linked to it)",
    ("purchases/importanfe/NotasReceber.cpp", "FORNECE"): _RELATORIO_NOMES + " (the supplier linked to a transfer "
        "invoice's recipient)",
    ("purchases/entrada/DadosMostrados.cpp", "NFSAIDC"): "a return's origin invoice read for its total and order "
        "by branch, client and number; purchases sits beside billing in the Map and cannot call its face",
    ("purchases/entrada/ListasItens.cpp", "NFSAIDI"): "the items of a return's origin invoice listed with their "
        "product's description in one statement; purchases sits beside billing in the Map and cannot call its face",
    ("purchases/entrada/ListasItens.cpp", "PRODUTO"): _RELATORIO + " (the origin invoice's and the entry's items "
        "listed with reference and description)",
    ("purchases/entrada/DevolucaoEntrada.cpp", "NFSAIDI"): "what a return's origin invoice sold of a product, "
        "summed by branch, number and product; purchases sits beside billing in the Map and cannot call its face",
    ("purchases/entrada/DevolucaoEntrada.cpp", "PEDIDOC"): "the orders that send an entry's goods back, looked up "
        "by the invoice they return: the orders face reads an order by its key",
    ("purchases/entrada/DevolucaoEntrada.cpp", "PEDIDOI"): "the quantity of a product those return orders hold, "
        "summed over orders found by the invoice they return",
    ("purchases/entrada/Transferencias.cpp", "CDOPERC"): _RELATORIO_CADASTROS + " (the transfer invoices' operation)",
    ("purchases/entrada/ChecagensCabecalho.cpp", "PEDIDOC"): "whether a billed return order of the branch names "
        "the entry's invoice for its supplier's client: the orders face reads an order by its key, and this "
        "looks the order up by the invoice it returns",
    ("purchases/entrada/ListagemNotas.cpp", "FORNECE"):
        _RELATORIO_NOMES + " (the entries' listing: selected, ordered and printed with the supplier's name and "
        "the columns a synthetic listing configures)",
    ("purchases/entrada/ListagemNotas.cpp", "PRODUTO"): _RELATORIO + " (the entries' listing prints each item "
        "with its description, references, price, margin and grade)",
    ("purchases/entrada/ListagemNotas.cpp", "CDOPERC"): _RELATORIO_CADASTROS + " (the entries' listing offers "
        "and prints the entries' operations)",
    ("purchases/entrada/ListagemNotas.cpp", "CONDPAG"): _RELATORIO_CADASTROS + " (the entries' listing prints "
        "the term and its instalments)",
    ("purchases/entrada/ListagemNotas.cpp", "TRANSPT"): _RELATORIO_CADASTROS + " (the entries' listing prints "
        "the carrier's name)",
    ("purchases/entrada/OpcoesEntrada.cpp", "FORNECE"):
        _RELATORIO_NOMES + " (the purchase entries listed by supplier name and number)",
    ("bench/Pesquisa_bench.cpp", "CLIENTE"): _BANCADA_PARCEIROS,
    ("bench/SelecaoClientes_bench.cpp", "CLIENTE"): _BANCADA_PARCEIROS,
    ("clients/ImportaFornecedor.cpp", "FORNECE"): "a client copied from a supplier's whole row; clients "
                                                  + _ABAIXO_DE_FORNECEDORES,
    ("clients/Cliente.cpp", "FORNECE"): "a client's save locks the supplier it newly links, against that supplier's "
                                        "deletion; clients " + _ABAIXO_DE_FORNECEDORES,
    ("clients/Verificacoes.cpp", "FORNECE"): "the client form's copy of a supplier's row; clients " + _ABAIXO_DE_FORNECEDORES,
    ("prescriptions/ImpressaoReceitas.cpp", "CLIENTE"): _RELATORIO_NOMES + " (an order's header for the printout)",
    ("prescriptions/Receitas.cpp", "CLIENTE"): _RELATORIO_NOMES + " (the prescriptions' list with the patient)",
    ("printing/EmissaoEtiquetasProduto.cpp", "FORNECE"): "the product labels' selection by supplier; printing "
                                                         + _ABAIXO_DE_FORNECEDORES,
    ("printing/Etiquetas.cpp", "FORNECE"): "the label engine's join to the product's supplier; printing "
                                           + _ABAIXO_DE_FORNECEDORES,
    ("products/CadProd.cpp", "FORNECE"): _RELATORIO_NOMES + " (the product's last purchases with their supplier)",
    ("products/GravaProduto.cpp", "TANQUES"): "a product deleted while a tank names it as its fuel is refused; "
                                              "products " + _ABAIXO_DE_POSTO,
    ("products/GravaProduto.cpp", "CLIENTEPROM"): _EXCLUSAO_PRODUTO + _ABAIXO_DE_POSTO,
    ("products/GravaProduto.cpp", "PRODUTOAUT"): _EXCLUSAO_PRODUTO + _ABAIXO_DE_POSTO,
    ("products/GravaProduto.cpp", "SEGMPROM"): _EXCLUSAO_PRODUTO + _ABAIXO_DE_POSTO,
    ("products/GravaProduto.cpp", "PRECOSESPECIAIS"): _EXCLUSAO_PRODUTO + "sits below stock in the Map and cannot "
                                                      "call its face",
    ("products/PesquisaProduto.cpp", "FORNECE"): "the configured product search joins the supplier's columns",
    ("products/RelProdFornec.cpp", "FORNECE"): _RELATORIO_NOMES + " (a product's suppliers and the report by supplier)",
    ("registers/ui/HistoricoCli.cpp", "CLIENTE"): "the client history's note on the client; registers "
                                                  + _ABAIXO_DE_CLIENTES,
    ("shell/cadastro/ConfPesquisa.cpp", "CLIENTE"): "the configured partner search joins cities and the configured "
                                                    "columns; shell " + _ABAIXO_DE_CLIENTES,
    ("shell/cadastro/ConfPesquisa.cpp", "FORNECE"): "the configured partner and product searches join the supplier's "
                                                    "columns; shell " + _ABAIXO_DE_FORNECEDORES,
    ("shell/financeiro/EstadoRateio.cpp", "CLIENTE"): _RELATORIO_NOMES + " (the titles to apportion)",
    ("shell/financeiro/EstadoRateio.cpp", "FORNECE"): _RELATORIO_NOMES + " (the titles to apportion)",
    ("shell/financeiro/ChecagemCliente.cpp", "CLIENTE"): "the sale's client and credit check, waiting for its caller; "
                                                         "shell " + _ABAIXO_DE_CLIENTES,
    ("shell/financeiro/EstadoRateio.cpp", "CLIENTE"): _RELATORIO_NOMES + " (the titles to apportion); shell "
                                                      + _ABAIXO_DE_CLIENTES,
    ("shell/financeiro/EstadoRateio.cpp", "FORNECE"): _RELATORIO_NOMES + " (the titles to apportion); shell "
                                                      + _ABAIXO_DE_FORNECEDORES,
    ("station/ContratosCombustivel.cpp", "CLIENTE"): _RELATORIO_NOMES + " (contracts and authorised clients)",
    ("station/ImpEncerrante.cpp", "CLIENTE"): _RELATORIO_NOMES + " (a closing's sales and receivables by client)",
    ("stock/ImportaOrcamento.cpp", "CLIENTE"): _RELATORIO_NOMES + " (the quotes and orders to import)",
    ("stock/ImportaPDV.cpp", "CLIENTE"): _RELATORIO_NOMES + " (the counter sales to import)",
    ("stock/Kardex.cpp", "CLIENTE"): _RELATORIO_NOMES + " (the movement history's agents)",
    ("suppliers/ClientesConveniados.cpp", "CLIENTE"): _RELATORIO_NOMES + " (the agreement clients report)",
    ("bench/Encerrantes_bench.cpp", "PARAPOSTO"): _BANCADA_POSTO,
    ("bench/LivroLmc_bench.cpp", "BOMBAS"): _BANCADA_POSTO,
    ("bench/LivroLmc_bench.cpp", "FECHAMC"): _BANCADA_POSTO,
    ("bench/LivroLmc_bench.cpp", "FECHAMI"): _BANCADA_POSTO,
    ("bench/LivroLmc_bench.cpp", "MEDFISICA"): _BANCADA_POSTO,
    ("bench/LivroLmc_bench.cpp", "TANQUES"): _BANCADA_POSTO,
    ("shell/inicio/InicioSistema.cpp", "PARAPOSTO"): "the start sequence loads the station parameters with the other "
                                                     "parameter rows; shell " + _ABAIXO_DE_POSTO,
    ("shell/inicio/Sondas.cpp", "MVTURNO"): _SONDAS_TURNO,
    ("shell/inicio/Sondas.cpp", "TURNOS"): _SONDAS_TURNO,
    ("printing/EmissaoEtiquetasProduto.cpp", "MVENTSAI"): "the product labels' selection by stock document; "
                                                          "printing sits below stock in the Map and cannot call its face",
    ("billing/impressao/CargaImpressaoNota.cpp", "CDOPERC"): _RELATORIO_CADASTROS + " (the printed invoice's operation)",
    ("billing/impressao/CargaImpressaoNota.cpp", "CONDPAG"): _RELATORIO_CADASTROS + " (the printed invoice's payment term)",
    ("billing/impressao/CargaImpressaoNota.cpp", "CIDADES"): _RELATORIO_CADASTROS + " (the printed invoice's client's cities)",
    ("billing/impressao/CargaImpressaoNota.cpp", "TRANSPT"): _RELATORIO_CADASTROS + " (the printed invoice's carrier)",
    ("billing/impressao/CargaImpressaoNota.cpp", "ESTADOS"): _RELATORIO_CADASTROS + " (the states a printed invoice's layout may name)",
    ("billing/impressao/CargaDocumentos.cpp", "CDOPERC"): _RELATORIO_CADASTROS + " (the printed order's or duplicata's operation)",
    ("billing/impressao/CargaDocumentos.cpp", "CONDPAG"): _RELATORIO_CADASTROS + " (the printed order's or duplicata's payment term)",
    ("billing/impressao/CargaDocumentos.cpp", "CIDADES"): _RELATORIO_CADASTROS + " (the printed order's or duplicata's cities)",
    ("billing/impressao/CargaDocumentos.cpp", "TRANSPT"): _RELATORIO_CADASTROS + " (the printed order's or duplicata's carrier)",
    ("bench/LivroLmc_bench.cpp", "CDOPERC"): _BANCADA_CADASTROS,
    ("bench/DigEmNf_bench.cpp", "CDOPERC"): _BANCADA_CADASTROS,
    ("bench/DigEmNf_bench.cpp", "CONDPAG"): _BANCADA_CADASTROS,
    ("bench/GravaPedido_bench.cpp", "CDOPERC"): _BANCADA_CADASTROS,
    ("bench/Encerramento_bench.cpp", "CDOPERC"): _BANCADA_CADASTROS,
    ("bench/Encerramento_bench.cpp", "CONDPAG"): _BANCADA_CADASTROS,
    ("bench/SelecaoClientes_bench.cpp", "CDOPERC"): _BANCADA_CADASTROS,
    ("bench/SelecaoClientes_bench.cpp", "CIDADES"): _BANCADA_CADASTROS,
    ("clients/AcessoCliente.cpp", "CIDADES"): _RELATORIO_CADASTROS + " (the client's city name with its row)",
    ("clients/CartasSelecao.cpp", "CIDADES"): _RELATORIO_CADASTROS + " (the selected clients' letters)",
    ("clients/ConsultaSelecao.cpp", "CDOPERC"): _RELATORIO_CADASTROS + " (the last sale of the operations on the "
                                                                        "sales map)",
    ("clients/FichaCadastral.cpp", "CIDADES"): _RELATORIO_CADASTROS + " (the registration forms' list)",
    ("clients/ListasClientes.cpp", "CADSEGM"): _LISTAS_CLIENTES,
    ("clients/ListasClientes.cpp", "CIDADES"): _LISTAS_CLIENTES,
    ("clients/ListasClientes.cpp", "CLASCLI"): _LISTAS_CLIENTES,
    ("clients/ListasClientes.cpp", "CONDPAG"): _LISTAS_CLIENTES,
    ("clients/ListasClientes.cpp", "TRANSPT"): _LISTAS_CLIENTES,
    ("clients/SelecaoClientes.cpp", "CADSEGM"): _SELECAO_CLIENTES,
    ("clients/SelecaoClientes.cpp", "CIDADES"): _SELECAO_CLIENTES,
    ("clients/SelecaoClientes.cpp", "CLASCLI"): _SELECAO_CLIENTES,
    ("clients/SelecaoClientes.cpp", "PRACTRA"): _SELECAO_CLIENTES,
    ("deliveries/TicketsEntrega.cpp", "CONDPAG"): _TICKETS,
    ("deliveries/TicketsEntrega.cpp", "FORPGTO"): _TICKETS,
    ("prescriptions/ImpressaoReceitas.cpp", "CIDADES"): _RELATORIO_CADASTROS + " (an order's header for the printout)",
    ("prescriptions/ImpressaoReceitas.cpp", "FORPGTO"): _RELATORIO_CADASTROS + " (an order's receipts for the printout)",
    ("shell/financeiro/EstadoRateio.cpp", "TIPODOC"): _RELATORIO_CADASTROS + " (the titles to apportion); shell "
                                                      + _ABAIXO_DE_CADASTROS,
    ("printing/Etiquetas.cpp", "CIDADES"): "the label engine's join to the partner's city; printing "
                                           + _ABAIXO_DE_CADASTROS,
    ("security/Usuarios.cpp", "CDOPERC"): "a user's operation types joined to the user's marks; security "
                                          + _ABAIXO_DE_CADASTROS,
    ("security/ui/CadUsuarios.cpp", "CDOPERC"): "the counter operation types' selection filter; security "
                                                + _ABAIXO_DE_CADASTROS,
    ("shell/cadastro/ConfPesquisa.cpp", "CIDADES"): "the configured partner search joins cities; shell "
                                                    + _ABAIXO_DE_CADASTROS,
    ("shell/cadastro/ConfPesquisa.cpp", "TIPOFOR"): "the configured supplier search joins the supplier type; shell "
                                                    + _ABAIXO_DE_CADASTROS,
    ("shell/estoque/MvGeral.cpp", "ESTADOS"): "the stock-ledger writer's state ICMS rate; shell " + _ABAIXO_DE_CADASTROS,
    ("shell/financeiro/Parcelas.cpp", "CONDPAG"): "the instalments read their term's row; shell " + _ABAIXO_DE_CADASTROS,
    ("shell/inicio/InicioSistema.cpp", "CDOPERC"): "the start sequence loads the operation types with the parameter "
                                                   "rows; shell " + _ABAIXO_DE_CADASTROS,
    ("shell/servicos/Cep.cpp", "CIDADES"): "the postal-code lookup's city code; shell " + _ABAIXO_DE_CADASTROS,
    ("station/Encerrantes.cpp", "CDOPERC"): _RELATORIO_CADASTROS + " (the fiscal printer's operation and its stock flag)",
    ("station/LivroLmc.cpp", "CDOPERC"): _RELATORIO_CADASTROS + " (the fuel book's purchases by operation)",
    ("station/PrecoPromSegmento.cpp", "CADSEGM"): _RELATORIO_CADASTROS + " (the segments with promotional prices)",
    ("station/ui/CdParaPosto.cpp", "CAUSINV"): "the station parameters' form fills each of its lists, the accounts' "
                                               "and the causes', from one statement",
    ("stock/ImportaPDV.cpp", "CDOPERC"): _RELATORIO_CADASTROS + " (the counter sales to import)",
    ("stock/Kardex.cpp", "CAUSINV"): _RELATORIO_CADASTROS + " (the movement history)",
    ("stock/Kardex.cpp", "CDOPERC"): _RELATORIO_CADASTROS + " (the movement history)",
    ("stock/Kardex.cpp", "CIDADES"): _RELATORIO_CADASTROS + " (the movement history)",
    ("stock/Kardex.cpp", "TRANSPT"): _RELATORIO_CADASTROS + " (the movement history)",
    ("suppliers/Fornecedores.cpp", "CONDPAG"): _RELATORIO_CADASTROS + " (a supplier's purchase orders)",
    ("suppliers/Vendedores.cpp", "CIDADES"): _RELATORIO_CADASTROS + " (the salespeople's list)",
    ("stock/ImportaPDV.cpp", "NFSAIDC"): "a counter sale already invoiced is not imported; stock " + _ABAIXO_DE_FATURAMENTO,
    ("stock/Kardex.cpp", "NFSAIDC"): _RELATORIO + " (the movement history's invoices); stock " + _ABAIXO_DE_FATURAMENTO,
    ("suppliers/Vendedores.cpp", "NFSAIDC"): "a salesperson named on an invoice is not deleted; suppliers "
                                             + _ABAIXO_DE_FATURAMENTO,
    ("nfse/ProcessaNFSe.cpp", "NUMERNF"): "the service invoices the NFS-e answers create are numbered from the "
                                          "branch's service counter; nfse " + _ABAIXO_DE_FATURAMENTO,
    ("nfse/sp/GeraXMLNFSeSP.cpp", "NFSAIDC"): "the period and total of the invoices behind an RPS batch; nfse "
                                              + _ABAIXO_DE_FATURAMENTO,
    ("nfse/sp/ProcessaNFSeSP.cpp", "NFSAIDC"): "the issued NFS-e number on its invoice; nfse " + _ABAIXO_DE_FATURAMENTO,
    ("nfse/abrasf/ProcessaNFSeBH.cpp", "NFSAIDC"): "the issued NFS-e number on its invoice, as the São Paulo "
                                                   "answers set it; billing has no face for that column",
    ("nfse/impressao/ImprimeNFSe.cpp", "NFSAIDC"): "the NFS-e printout reads the values of the invoice it renders; "
                                                 "nfse " + _ABAIXO_DE_FATURAMENTO,
    ("nfse/impressao/ImprimeNFSe.cpp", "NFSAIDI"): "the NFS-e printout's service description and activity codes "
                                                 "read the invoice's items; nfse " + _ABAIXO_DE_FATURAMENTO,
    ("nfse/impressao/ImprimeNFSe.cpp", "PRODUTO"): _RELATORIO,
}
# The small fiscal utilities: the product file, the coupons' date corrections and the fuel book's terms.
TABELAS_PERMITIDAS.update({
    ("fiscal/utilitarios/IncisoXII.cpp", "PRODUTO"): "the product file of the tax authority: one statement lists "
        "every product with the tax columns the file writes",
    ("fiscal/utilitarios/AcertaRedZ.cpp", "PEDIDOC"): "the movement-date correction by Z reading: the counter's "
        "orders of type 56 of the corrected coupons take the coupons' date, in the same unit as the coupons",
    ("fiscal/utilitarios/TermosLivros.cpp", "TANQUES"): "the fuel book's terms: the branch's nominal storage, the "
        "sum of its tanks' capacity, printed on the term",
})
# The monthly fiscal file's gatherers of outputs, fiscal printers, inventories and records 88 read the period's
# documents as they stand, one statement per list, invoice or day.
TABELAS_PERMITIDAS.update({
    ("fiscal/sintegra/ColetaECF.cpp", "PRODUTO"): "the monthly fiscal file: the coupon items of the month with "
        "their product's kind (a service), one statement",
    ("fiscal/sintegra/NotasSaida.cpp", "NFSAIDC"): "the monthly fiscal file: the invoices issued in the month, "
        "one statement joined to their operation, client, city, order and NF-e state",
    ("fiscal/sintegra/NotasSaida.cpp", "CDOPERC"): "the monthly fiscal file: the issued invoices' operation flags, "
        "in the statement of the invoices",
    ("fiscal/sintegra/NotasSaida.cpp", "CLIENTE"): "the monthly fiscal file: the addressee of each issued invoice, "
        "in the statement of the invoices",
    ("fiscal/sintegra/NotasSaida.cpp", "CIDADES"): "the monthly fiscal file: the addressee's city, in the statement "
        "of the invoices",
    ("fiscal/sintegra/NotasSaida.cpp", "PEDIDOC"): "the monthly fiscal file: whether an invoice was made from a "
        "coupon sale's order, in the statement of the invoices",
    ("fiscal/sintegra/NotasSaida.cpp", "ESTADOS"): "the monthly fiscal file: the ICMS rate of the freight by the "
        "addressee's state, read once per state",
    ("fiscal/sintegra/RestituicaoST.cpp", "PRODUTO"): "the monthly fiscal file: a refunded product's purchase items "
        "with its substitution margin, one statement",
    ("fiscal/sintegra/RestituicaoST.cpp", "FORNECE"): "the monthly fiscal file: the CNPJ of each purchase of a "
        "refunded product, in the statement of its purchases",
    ("fiscal/sintegra/Inventario.cpp", "PRODUTO"): "the monthly fiscal file: the products' codes, descriptions and "
        "units listed in the inventories, in code order, one statement",
    ("fiscal/sintegra/Registros88.cpp", "PRODUTO"): "the monthly fiscal file: the bar codes of the products the "
        "period's ledger moved, one statement per list",
    ("fiscal/sintegra/Registros88.cpp", "CDOPERC"): "the monthly fiscal file: the invoices of the period counted "
        "with their operation's book flag",
    ("fiscal/sintegra/Registros88.cpp", "NFSAIDC"): "the monthly fiscal file: the issued invoices of the period "
        "counted, and the return invoices beside their orders",
    ("fiscal/sintegra/Registros88.cpp", "NFSAIDI"): "the monthly fiscal file: a return invoice's items beside the "
        "coupon items they return, one statement per invoice",
    ("fiscal/sintegra/Registros88.cpp", "PEDIDOC"): "the monthly fiscal file: the invoiced return orders of "
        "coupon sales of the period",
    ("fiscal/sintegra/Registros88.cpp", "CLIENTE"): "the monthly fiscal file: the CPF/CNPJ of a return's client, "
        "in the statement of the return orders",
})
# The order printout's layout rows name any column of the order's rows: each is read whole, once.
_LAYOUT_PEDIDO = "the order printout by layout: its rows name any column of the order's register rows"
TABELAS_PERMITIDAS.update({("pdv/impressao/CargaImpressaoPedido.cpp", t): _LAYOUT_PEDIDO for t in (
    "PRODUTO", "FORNECE", "TIPOFOR", "CIDADES", "CONDPAG", "TRANSPT", "CDOPERC")})
# The promissory notes' layout rows name any column of the default operation.
TABELAS_PERMITIDAS[("pdv/impressao/Promissorias.cpp", "CDOPERC")] = "the promissory notes by layout: its rows " \
    "name any column of the default operation's row"

# The counter's day totals read the closed orders of a period as one statement per section.
_TOTAIS_DIA = "the counter's day totals: a section's one statement joins the closed orders to their operation's " \
              "sales-map and return flags, the client's name or the payment form's description"
# The station's operation reports: each report's one statement joins the closings, the sales or the shift
# openings to the product, client and shift they name.
TABELAS_PERMITIDAS.update({("reports/station/RelatoriosPosto.cpp", t): _RELATORIO for t in (
    "FECHAMC", "PRODUTO", "PEDIDOC", "PEDIDOI", "CLIENTE", "TURNOS", "MVTURNO")})
# The client movement: its one statement joins each receivable movement to its title, client and payment
# form; the second order number is one look-up of the counter order the title came from.
TABELAS_PERMITIDAS.update({("reports/financial/MovimentoClientes.cpp", t): _RELATORIO_NOMES for t in (
    "DOCUREC", "CLIENTE", "FORPGTO", "PEDIDOC")})
# The receivables due per client: its one statement joins each open title to its client, the client's city,
# the title's type and the segment; the cheques to their client; a title's order for its second number and
# its products; the form's lists of cities and segments.
TABELAS_PERMITIDAS.update({("reports/financial/VencimentosClientes.cpp", t): _RELATORIO_NOMES for t in (
    "DOCUREC", "CLIENTE", "CIDADES", "TIPODOC", "CADSEGM", "PEDIDOC", "PEDIDOI", "PRODUTO")})
# The coupon reports: the coupon statement joins each item to its product, the reports to its group.
TABELAS_PERMITIDAS.update({(f"reports/station/{arquivo}.cpp", "PRODUTO"): _RELATORIO for arquivo in (
    "Cupons", "VendasEcf", "Gerencial")})
TABELAS_PERMITIDAS.update({("reports/station/RelatoriosCupons.cpp", t): _RELATORIO_NOMES for t in (
    "PRODUTO", "CLIENTE")})
# The management reports: each report's statements join their rows to the client, product, group or
# supplier they name, for its name or description.
_GERENCIA = "a management report: its one statement joins the movements to the client, product, group or " \
            "supplier they name"
TABELAS_PERMITIDAS.update({(f"reports/station/{arquivo}.cpp", t): _GERENCIA for arquivo, tabelas in {
    "CartaFrete": ("CLIENTE",),
    "Contratos": ("CLIENTEAUT", "CLIENTEPLACA", "CLIENTEPROM", "CLIENTE", "PRODUTO"),
    "EstoqueGrupo": ("PRODUTO",),
    "Compras": ("PRODUTO",),
    "VendaPreco": ("PEDIDOI", "PEDIDOC", "PRODUTO", "CDOPERC"),
}.items() for t in tabelas})
# The operations summary reads the period's closings, the pump totals per product and group and the
# ledger joined to the product, its group and the order item a sale came from, one statement each.
TABELAS_PERMITIDAS.update({("reports/station/ResumoOperacoes.cpp", t): "the operations summary: " + _GERENCIA
                           for t in ("FECHAMC", "TURNOS", "PRODUTO", "PEDIDOI")})
# The cash closing, the cash differences and the day's fuel movement: each section's one statement joins the
# closings, the shift's openings, coupons, orders and documents to the product, client and shift they name.
_CAIXA_POSTO = "a station report: a section's one statement joins the closings and the shift's openings, coupons, " \
               "orders and documents to the product, client, operation and shift they name"
TABELAS_PERMITIDAS.update({(f"reports/station/{arquivo}.cpp", t): _CAIXA_POSTO for arquivo, tabelas in {
    "FechamentoCaixa": ("MVTURNO", "TURNOS", "FECHAMI", "FECHAMC", "BOMBAS", "TANQUES", "PRODUTO", "PEDIDOC",
                        "PEDIDOI", "CLIENTE", "DOCUREC"),
    "MovimentoCaixa": ("FECHAMC", "TURNOS", "FECHAMI", "BOMBAS", "TANQUES", "PRODUTO", "CDOPERC"),
}.items() for t in tabelas})
TABELAS_PERMITIDAS.update({("bench/FechamentoCaixa_bench.cpp", t): r for t, r in {
    "PRODUTO": _BANCADA, "CLIENTE": _BANCADA_PARCEIROS, "TURNOS": _BANCADA_POSTO, "TANQUES": _BANCADA_POSTO,
    "BOMBAS": _BANCADA_POSTO, "FECHAMI": _BANCADA_POSTO, "FECHAMC": _BANCADA_POSTO, "MVTURNO": _BANCADA_POSTO,
    "DOCUREC": "the benchmark's generated database writes its titles, as a test fixture does",
    "PEDIDOC": "the benchmark's generated database inserts its orders and items, as a test fixture does",
    "PEDIDOI": "the benchmark's generated database inserts its orders and items, as a test fixture does",
}.items()})
# The cash flows read the open titles of a period with their client's or supplier's name in one statement each,
# converted and summed per row, as no face of those areas lists titles by due date.
TABELAS_PERMITIDAS.update({(f"reports/financial/{arquivo}.cpp", t): "the cash flow: " + _RELATORIO_NOMES
                           for arquivo in ("FluxoAnalitico", "FluxoRealizado") for t in ("DOCUREC", "CLIENTE", "FORNECE")})
# The synthetic cash flow's stock value: one statement sums each branch's stock by its cost, average or the
# product's sale price.
TABELAS_PERMITIDAS[("reports/financial/FluxoSintetico.cpp", "PRODUTO")] = "the cash flow's stock value: " + _RELATORIO
TABELAS_PERMITIDAS.update({("bench/FluxoCaixa_bench.cpp", t): r for t, r in {
    "CLIENTE": _BANCADA_PARCEIROS, "FORNECE": _BANCADA_PARCEIROS,
    "DOCUREC": "the benchmark's generated database writes its titles, as a test fixture does",
}.items()})
TABELAS_PERMITIDAS.update({(f"pdv/relatorios/{arquivo}.cpp", t): _TOTAIS_DIA for arquivo, tabelas in {
    "TotaisDia": ("CDOPERC", "CLIENTE", "PLANOSFINANC"),
    "SequenciaTotaisDia": ("CLIENTE",),
    "VendasEcfTotaisDia": ("CDOPERC", "CLIENTE"),
    "FechamentoCaixaTotaisDia": ("CDOPERC", "FORPGTO"),
    "ResumosTotaisDia": ("CDOPERC", "CONDPAG"),
    "LiquidacoesTotaisDia": ("FORPGTO", "CLIENTE"),
}.items() for t in tabelas})
# The sales closing report reads each section of a branch range and period as one statement.
_FECHAMENTO_VENDAS = "the sales closing report: a section's one statement joins the orders' items to their " \
                     "products and groups and the financing to its plan, with the client's name and the period's " \
                     "purchases"
TABELAS_PERMITIDAS.update({("pdv/relatorios/FechamentoVendas.cpp", t): _FECHAMENTO_VENDAS for t in (
    "CLIENTE", "PRODUTO", "PLANOSFINANC", "MVENTSAI")})
TABELAS_PERMITIDAS[("bench/TotaisDia_bench.cpp", "CLIENTE")] = _BANCADA_PARCEIROS
TABELAS_PERMITIDAS[("bench/TotaisDia_bench.cpp", "CDOPERC")] = _BANCADA_CADASTROS
# The profitability report joins the closings' products for description, unit and group.
TABELAS_PERMITIDAS[("reports/station/Lucratividade.cpp", "PRODUTO")] = _GERENCIA

# The laser printout's template views join the order's rows to the registers they name.
_LASER_PEDIDO = "the laser printout: its template views join the order's items, carrier, term and imported " \
                "payment form to the registers they name"
TABELAS_PERMITIDAS.update({("pdv/impressao/ImpressaoLaserLeitura.cpp", t): _LASER_PEDIDO for t in (
    "PRODUTO", "FORNECE", "CONDPAG", "TRANSPT", "FORPGTO")})


# The order tables are the orders face's. What stands outside it, by kind:
_JUNCAO_PEDIDOS = "one statement joins the order's rows to the products, clients, registers, titles or movements " \
                  "they name (a report, a listing or a check read at once)"
_BUSCA_PEDIDOS = "a search across orders (by period, client, product, origin, a number in use, or a sum or count), " \
                 "which the face's reading of one order by its key does not give"
_BANCADA_PEDIDOS = "the benchmark's generated database inserts its orders and items, as a test fixture does"
_JANELA_PEDIDO_FIXO = "a developer's window on a fixture order (not built by default) inserts its rows as a test " \
                      "fixture does"
_SHELL_PEDIDOS = "the stock-ledger writer reads the order's item for the movement it writes; shell sits below " \
                 "orders in the Map and cannot call its face"
TABELAS_PERMITIDAS.update({par: _BANCADA_PEDIDOS for par in (
    ("bench/DigEmNf_bench.cpp", "PEDIDOC"),
    ("bench/DigEmNf_bench.cpp", "PEDIDOI"),
    ("bench/Faturamento_bench.cpp", "PEDIDOC"),
    ("bench/Faturamento_bench.cpp", "PEDIDOI"),
    ("bench/ExecucaoFaturamento_bench.cpp", "PEDIDOC"),
    ("bench/ExecucaoFaturamento_bench.cpp", "PEDIDOI"),
    ("bench/NotasPedido_bench.cpp", "PEDIDOI"),
    ("bench/PDVNFisc_bench.cpp", "PEDIDOC"),
    ("bench/SelecaoClientes_bench.cpp", "PEDIDOC"),
    ("bench/TotaisDia_bench.cpp", "PEDIDOC"),
)})
TABELAS_PERMITIDAS.update({
    ("bench/VariosPedidos_bench.cpp", "PEDIDOC"): _BANCADA_PEDIDOS,
    ("bench/VariosPedidos_bench.cpp", "PEDIDOI"): _BANCADA_PEDIDOS,
    ("bench/VariosPedidos_bench.cpp", "PRODUTO"): _BANCADA,
    ("bench/VariosPedidos_bench.cpp", "CLIENTE"): _BANCADA_PARCEIROS,
    ("bench/VariosPedidos_bench.cpp", "CDOPERC"): _BANCADA_CADASTROS,
    ("bench/VariosPedidos_bench.cpp", "CONDPAG"): _BANCADA_CADASTROS,
    ("bench/VariosPedidos_bench.cpp", "NUMERNF"):
        "the benchmark's generated database starts its invoice counter, as a test fixture does",
})
TABELAS_PERMITIDAS.update({par: _BUSCA_PEDIDOS for par in (
    ("billing/digitacao/CabecalhoEntrada.cpp", "PEDIDOC"),
    ("billing/digitacao/DialogosEntrada.cpp", "PEDIDOC"),
    ("billing/digitacao/NumeracaoPedido.cpp", "PEDIDOC"),
    ("billing/digitacao/SqlPedido.cpp", "PEDIDOC"),
    ("billing/digitacao/SqlPedido.cpp", "PEDIDOI"),
    ("billing/faturamento/CargaAbertura.cpp", "PEDIDOC"),
    ("billing/faturamento/DevolucaoFatura.cpp", "PEDIDOC"),
    ("billing/faturamento/ItensPedidoNota.cpp", "PEDIDOI"),
    ("clients/CadClie.cpp", "PEDIDOC"),
    ("pdv/CancelaPedido.cpp", "PEDIDOC"),
    ("pdv/ManutencaoGrid.cpp", "PEDIDOI"),
    ("pdv/OrcamentoPdv.cpp", "PEDIDOC"),
    ("pdv/TrocaPdv.cpp", "PEDIDOI"),
    ("pdv/TrocaVenda.cpp", "PEDIDOC"),
    ("pdv/ValidaGrid.cpp", "PEDIDOI"),
    ("pdv/encerramento/Rentabilidade.cpp", "PEDIDOI"),
    ("products/GravaProduto.cpp", "PEDIDOI"),
    ("registers/FinanceiroPrazos.cpp", "PEDIDOC"),
    ("stock/ImportaOrcamento.cpp", "PEDIDOC"),
    ("suppliers/Vendedores.cpp", "PEDIDOC"),
)})
TABELAS_PERMITIDAS.update({par: _JUNCAO_PEDIDOS + "; " + _BUSCA_PEDIDOS for par in (
    ("billing/faturamento/CargaAbertura.cpp", "PEDIDOI"),
    ("billing/digitacao/DevolucoesEntrada.cpp", "PEDIDOI"),
    ("pdv/TrocaVenda.cpp", "PEDIDOI"),
    ("pdv/impressao/ImpressaoLaserLeitura.cpp", "PEDIDOI"),
    ("pdv/relatorios/FechamentoVendas.cpp", "PEDIDOC"),
    ("pdv/relatorios/ResumosTotaisDia.cpp", "PEDIDOC"),
    ("pdv/relatorios/SequenciaTotaisDia.cpp", "PEDIDOC"),
    ("pdv/relatorios/TotaisDia.cpp", "PEDIDOC"),
    ("stock/ImportaPDV.cpp", "PEDIDOC"),
)})
TABELAS_PERMITIDAS.update({par: _JUNCAO_PEDIDOS for par in (
    ("billing/digitacao/DevolucoesEntrada.cpp", "PEDIDOC"),
    ("billing/digitacao/FaturaEntrada.cpp", "PEDIDOI"),
    ("billing/digitacao/ImportaPdvNF.cpp", "PEDIDOC"),
    ("billing/digitacao/ImportacaoEntrada.cpp", "PEDIDOC"),
    ("billing/digitacao/ImportacaoEntrada.cpp", "PEDIDOI"),
    ("billing/digitacao/ItensEntrada.cpp", "PEDIDOI"),
    ("billing/digitacao/PesquisaPedidos.cpp", "PEDIDOC"),
    ("billing/digitacao/ReservaOrcamentoNF.cpp", "PEDIDOC"),
    ("billing/faturamento/ConclusaoFatura.cpp", "PEDIDOI"),
    ("billing/faturamento/EnvioNota.cpp", "PRDNCAD"),
    ("billing/impressao/CargaDocumentos.cpp", "PEDIDOC"),
    ("billing/impressao/CargaDocumentos.cpp", "PEDIDOI"),
    ("billing/impressao/CargaDocumentos.cpp", "PRDNCAD"),
    ("billing/impressao/CargaImpressaoNota.cpp", "PEDIDOC"),
    ("billing/impressao/LeituraDocumentos.h", "PEDIDOC"),
    ("clients/ConsultaSelecao.cpp", "PEDIDOC"),
    ("clients/ListaCreditos.cpp", "PEDIDOC"),
    ("clients/ListaCreditos.cpp", "PEDIDOI"),
    ("deliveries/TicketsEntrega.cpp", "PEDIDOC"),
    ("deliveries/TicketsEntrega.cpp", "PEDIDOI"),
    ("nfse/impressao/ImprimeNFSe.cpp", "PRDNCAD"),
    ("pdv/ComplementoPedido.cpp", "PEDIDOI"),
    ("pdv/ConsultaPedido.cpp", "PEDIDOC"),
    ("pdv/ConsultaPedido.cpp", "PEDIDOI"),
    ("pdv/FaturamentoPdv.cpp", "PEDIDOC"),
    ("pdv/PrecosPdv.cpp", "PEDIDOC"),
    ("pdv/PrecosPdv.cpp", "PEDIDOI"),
    ("pdv/impressao/CargaImpressaoPedido.cpp", "PEDIDOI"),
    ("pdv/impressao/CarneLayout.cpp", "PEDIDOC"),
    ("pdv/impressao/ImpressaoLaserLeitura.cpp", "PEDIDOC"),
    ("pdv/impressao/ImpressaoLaserLeitura.cpp", "PRDNCAD"),
    ("pdv/relatorios/FechamentoCaixaTotaisDia.cpp", "PEDIDOC"),
    ("pdv/relatorios/FechamentoVendas.cpp", "PEDIDOI"),
    ("pdv/relatorios/VendasEcfTotaisDia.cpp", "PEDIDOC"),
    ("prescriptions/ImpressaoReceitas.cpp", "PEDIDOC"),
    ("prescriptions/ImpressaoReceitas.cpp", "PEDIDOI"),
    ("prescriptions/Receitas.cpp", "PEDIDOC"),
    ("station/Encerrantes.cpp", "PEDIDOC"),
    ("station/Encerrantes.cpp", "PEDIDOI"),
    ("station/ImpEncerrante.cpp", "PEDIDOC"),
    ("station/ImpEncerrante.cpp", "PEDIDOI"),
)})
TABELAS_PERMITIDAS[("pdv/NumeracaoPedido.cpp", "PEDIDOC")] = "the counter's numbering skips the numbers its orders already use, inside the one " \
    "block that holds the number's row (NPDV), and reads its sources"
TABELAS_PERMITIDAS.update({("pdv/NumeracaoPedido.cpp", t): "a sale numbered at its end renumbers every row its "
                           "writers left under the provisional key in the one block that takes the number's row (NPDV)"
                           for t in ("PEDIDOI", "PRDNCAD", "COMPPEDIDOC", "PARCPEDC", "DOCUREC")})
TABELAS_PERMITIDAS.update({par: _JANELA_PEDIDO_FIXO for par in (
    ("prescriptions/ui/harness/JanelaReceitas.cpp", "PEDIDOC"),
    ("prescriptions/ui/harness/JanelaReceitas.cpp", "PEDIDOI"),
)})
TABELAS_PERMITIDAS[("shell/estoque/MvGeral.cpp", "PEDIDOI")] = _SHELL_PEDIDOS
# Question callbacks of logic headers that stand: (file, name) -> why they hold no lock.
_ANTES_DA_UNIDADE = "asked by the order entry's check before its unit of work starts"
_ABA_ENCERRAMENTO = "the closing tab's own check, asked while the clerk types, before F12 writes anything"
_NAO_PERGUNTA = "no question: a lookup or predicate over values the caller already holds"
PERGUNTAS_PERMITIDAS = {
    ("billing/regras/EstoqueEntrada.h", "kit"): _NAO_PERGUNTA,
    ("billing/faturamento/TextosNota.h", "texto"): _NAO_PERGUNTA,
    ("clients/CartasSelecao.h", "EnviaCarta"): "no question: hands a letter to the mail program",
    ("deliveries/EstadoDefineEntrega.h", "ehCaminhao"): _NAO_PERGUNTA,
    ("nfe/comum/SenhaCertificado.h", "PerguntaSenhaCertificado"):
        "the certificate's password, asked once per run before signing, after the invoicing committed",
    ("nfe/comum/SenhaCertificado.h", "PerguntaSenhaProxy"):
        "the proxy's password, asked once per run before sending, after the invoicing committed",
    ("reports/generator/consultas/FiltroLinhas.h", "campo"): _NAO_PERGUNTA,
    ("reports/generator/consultas/Filtros.h", "valorParametro"): _NAO_PERGUNTA,
    ("pdv/CodigoProduto.h", "produtoRepetido"): _NAO_PERGUNTA,
    ("pdv/CodigoProduto.h", "itemOrcamento"): _NAO_PERGUNTA,
    ("pdv/CodigoProduto.h", "estoqueKit"):
        "the kit's components loaded as the line loads them (the component editor may open) while the "
        "clerk keys the code, before any save",
    ("pdv/CodigoProduto.h", "validaEstoqueGrupo"): _NAO_PERGUNTA,
    ("pdv/EntradaItem.h", "brinde"): _NAO_PERGUNTA,
    ("pdv/ItemOrcamento.h", "quantidade"): _NAO_PERGUNTA,
    ("pdv/encerramento/ChequesEncerramento.h", "pendente"): _NAO_PERGUNTA,
    ("pdv/encerramento/ServicoEncerramento.h", "liberacao"):
        "the release password of the profitability gate, asked before the closing's transaction starts",
    ("pdv/encerramento/ConvenioEncerramento.h", "PerguntaConvenio"): _ABA_ENCERRAMENTO,
    ("pdv/encerramento/IncluiCheques.h", "PerguntaCheque"): _ABA_ENCERRAMENTO,
    ("pdv/encerramento/ReceberEncerramento.h", "pergunta"): _ABA_ENCERRAMENTO,
    ("pdv/encerramento/ReceberEncerramento.h", "liberacao"): _ABA_ENCERRAMENTO,
    ("pdv/impressao/RotasImpressao.h", "laser"): "no question: the laser printout's route, after the commit",
    ("prescriptions/AlocacaoLentes.h", "receitaObrigatoria"): _NAO_PERGUNTA,
    ("printing/DestinoImpressao.h", "Executor"): "no question: runs the spooler's program",
    ("security/LiberaParametro.h", "liberaParametroInstalado"):
        "a setting's release password, asked by the settings forms; no transaction is open",
    ("shell/cadastro/Cadastro.h", "varianteLigada"): _NAO_PERGUNTA,
    ("shell/financeiro/Contabil.h", "CampoDoForm"): _NAO_PERGUNTA,
    ("shell/financeiro/Contabil.h", "IdentificadorFormula"): _NAO_PERGUNTA,
    ("stock/ImportaOrcamento.h", "ValidaItens"):
        "the import's review of the quote's items, opened before anything is written",
}

# Folder cycles that stand for now: the folders of the cycle, sorted -> reason. A folder is a Map row
# (its ui/ apart) and, one level up, a top folder; tests are left out, as they sit above everything.
CICLOS_PERMITIDOS = {}

# The receivable titles read outside their owner: each statement reads the titles it names, and every
# write goes through shell/financeiro's TitulosReceber.
_TITULOS_IMPRESSOS = "a printout lists the titles of the order or invoice it prints, in its own statement"
_SALDO_CLIENTE = "a client check sums or finds the client's open or overdue titles in one statement"
_TOTAIS_DIA_TITULOS = "the counter's day totals: a section's one statement joins the titles to their movements, " \
                      "orders or the client's name"
_BANCADA_TITULOS = "the benchmark's generated database writes and counts its titles, as a test fixture does"
TABELAS_PERMITIDAS.update({(arquivo, "DOCUREC"): razao for arquivo, razao in {
    "bench/CreditoDisponivel_bench.cpp": _BANCADA_TITULOS,
    "bench/Encerramento_bench.cpp": _BANCADA_TITULOS,
    "bench/ExecucaoFaturamento_bench.cpp": _BANCADA_TITULOS,
    "bench/TotaisDia_bench.cpp": _BANCADA_TITULOS,
    "billing/boletos/BoletasFatura.cpp": "the boletos read the invoice's or the quote's titles they are printed for",
    "billing/cancelamento/CancelaFatur.cpp": "the cancellation reads the order's titles, and counts their settled "
                                             "movements, before it deletes them through the face",
    "billing/faturamento/DevolucaoFatura.cpp": "a return reads the order's titles it abates, and one again for the "
                                             "integration queue",
    "billing/faturamento/LimiteCreditoFatura.cpp": _SALDO_CLIENTE + " (the invoicing's credit limit)",
    "billing/faturamento/PagamentosFatura.cpp": "the invoice's settled titles summed in one statement",
    "billing/faturamento/ReceberFatura.cpp": "the invoice's receivables read the order's titles before they delete them "
                                           "through the face, and count a title number's uses",
    "billing/digitacao/ClienteEntrada.cpp": _SALDO_CLIENTE + " (the entry's client)",
    "billing/impressao/CargaDocumentos.cpp": _TITULOS_IMPRESSOS + " (the order, proposal and duplicata)",
    "billing/impressao/CargaImpressaoNota.cpp": _TITULOS_IMPRESSOS + " (the invoice)",
    "clients/CartasSelecao.cpp": "the collection letters' one statement joins the selected clients' titles to their "
                                 "names",
    "clients/SelecaoClientes.cpp": "the client selection filters by titles open in a due-date range, inside its one "
                                   "statement",
    "nfe/emissao/LeiturasNFe.cpp": "the NF-e's billing group lists the invoice's titles in one statement",
    "nfse/impressao/ImprimeNFSe.cpp": _TITULOS_IMPRESSOS + " (the NFS-e)",
    "pdv/CabecalhoPedido.cpp": _SALDO_CLIENTE + " (the counter order's client)",
    "pdv/CaixaPdv.cpp": "the counter's cash counts the titles an order left",
    "pdv/FaturamentoPdv.cpp": "the counter's billing reads the order with its closing and titles in one statement",
    "pdv/encerramento/ServicoEncerramento.cpp": "the closing reads back the titles of the order it closed",
    "pdv/encerramento/LiberacaoFechamento.cpp": _SALDO_CLIENTE + " (the closing's release)",
    "pdv/encerramento/Rentabilidade.cpp": "the profitability joins an agreement card's client to the order's titles",
    "pdv/impressao/CargaImpressaoPedido.cpp": _TITULOS_IMPRESSOS + " (the order printout, with the client's open "
                                             "titles)",
    "pdv/impressao/CarneGrafico.cpp": _TITULOS_IMPRESSOS + " (the payment book)",
    "pdv/impressao/CarneLayout.cpp": _TITULOS_IMPRESSOS + " (the payment book by layout)",
    "pdv/impressao/ImpressaoLaserLeitura.cpp": _TITULOS_IMPRESSOS + " (the laser printout, joined to the order and "
                                              "branch)",
    "pdv/impressao/Promissorias.cpp": _TITULOS_IMPRESSOS + " (the promissory notes)",
    "pdv/impressao/RotasImpressao.cpp": _TITULOS_IMPRESSOS + " (the printout routes)",
    "pdv/relatorios/FechamentoCaixaTotaisDia.cpp": _TOTAIS_DIA_TITULOS,
    "pdv/relatorios/LiquidacoesTotaisDia.cpp": _TOTAIS_DIA_TITULOS,
    "pdv/relatorios/TotaisDia.cpp": _TOTAIS_DIA_TITULOS,
    "prescriptions/ImpressaoReceitas.cpp": _TITULOS_IMPRESSOS + " (a lens order, with its receipts)",
    "registers/HistoricoCliente.cpp": "the client history lists the client's titles and balances in one statement",
    "purchases/entrada/DadosMostrados.cpp": "a return's entry asks whether the titles of its origin invoice were "
                                            "partly settled, one state read",
    "station/ImpEncerrante.cpp": _TITULOS_IMPRESSOS + " (a closing's receivables, with the client's name)",
}.items()})

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.M)
CRASE = re.compile(r"`([^`]+)`")


class Violacao:
    def __init__(self, arquivo, linha, regra, achado):
        self.arquivo, self.linha, self.regra, self.achado = arquivo, linha, regra, achado

    def __str__(self):
        return f"{self.arquivo}:{self.linha}: {self.regra}: {self.achado}"


class Ciclo:
    """Folders each reaching the next through real includes: the first include of each step."""

    def __init__(self, pastas, passos):
        self.pastas, self.passos = pastas, passos  # passos: (from, to, file, line) per step
        self.arquivo, self.linha = passos[0][2], passos[0][3]
        self.regra = "cycle"

    def __str__(self):
        linhas = ["cycle: " + " -> ".join(self.pastas + [self.pastas[0]])]
        linhas += [f"  {arquivo}:{linha}: {de} -> {para}" for de, para, arquivo, linha in self.passos]
        return "\n".join(linhas)


def componentes_fortes(grafo):
    """The strongly connected parts of two or more nodes (Tarjan's, iterative), each sorted."""
    indice, baixo, pilha, na_pilha, partes = {}, {}, [], set(), []
    for raiz in sorted(grafo):
        if raiz in indice:
            continue
        trabalho = [(raiz, iter(sorted(grafo.get(raiz, ()))))]
        indice[raiz] = baixo[raiz] = len(indice)
        pilha.append(raiz)
        na_pilha.add(raiz)
        while trabalho:
            no, vizinhos = trabalho[-1]
            avancou = False
            for w in vizinhos:
                if w not in indice:
                    indice[w] = baixo[w] = len(indice)
                    pilha.append(w)
                    na_pilha.add(w)
                    trabalho.append((w, iter(sorted(grafo.get(w, ())))))
                    avancou = True
                    break
                if w in na_pilha:
                    baixo[no] = min(baixo[no], indice[w])
            if avancou:
                continue
            trabalho.pop()
            if trabalho:
                pai = trabalho[-1][0]
                baixo[pai] = min(baixo[pai], baixo[no])
            if baixo[no] == indice[no]:
                parte = []
                while True:
                    w = pilha.pop()
                    na_pilha.discard(w)
                    parte.append(w)
                    if w == no:
                        break
                if len(parte) > 1:
                    partes.append(sorted(parte))
    return partes


def ciclos_do_grafo(grafo):
    """One shortest cycle through each node of every strongly connected part, each listed once."""
    achados, vistos = [], set()
    for parte in componentes_fortes(grafo):
        dentro = set(parte)
        for inicio in parte:
            anterior, fila = {inicio: None}, [inicio]
            caminho = None
            while fila and caminho is None:
                proxima = []
                for no in fila:
                    for w in sorted(grafo.get(no, ())):
                        if w == inicio:
                            caminho = [no]
                            while anterior[caminho[-1]] is not None:
                                caminho.append(anterior[caminho[-1]])
                            caminho.reverse()
                            break
                        if w in dentro and w not in anterior:
                            anterior[w] = no
                            proxima.append(w)
                    if caminho is not None:
                        break
                fila = proxima
            # The same cycle read from its smallest folder.
            k = caminho.index(min(caminho))
            caminho = caminho[k:] + caminho[:k]
            if tuple(caminho) not in vistos:
                vistos.add(tuple(caminho))
                achados.append(caminho)
    return achados


# ---- the Map ----------------------------------------------------------------------------------


class Mapa:
    """The Map table: each row's folder, whether it has a ui/ library, and what it may include."""

    def __init__(self, texto):
        self.linhas = {}  # folder -> (has ui/, base names, ui names or "their", wildcard)
        self.textos = {}  # folder -> its "may include" cell, for the messages
        self.partes = {}  # sub-folder -> the unit whose library it is part of
        self._le(texto)
        self._permitidas = {}

    def _le(self, texto):
        m = re.search(r"^## Map\s*$(.*?)(?=^## |\Z)", texto, re.M | re.S)
        if not m:
            raise ValueError("CONTRIBUTING.md has no '## Map' section")
        for linha in m.group(1).splitlines():
            linha = linha.strip()
            if not linha.startswith("|"):
                continue
            celulas = [c.strip() for c in linha.strip("|").split("|")]
            if len(celulas) < 4 or set(celulas[0]) <= set("-: ") or celulas[0] == "folder":
                continue
            pasta_cel, inclui_cel = celulas[0], celulas[-1]
            nomes = CRASE.findall(pasta_cel)
            if not nomes:
                continue
            pasta = nomes[0].strip("/")
            if inclui_cel.startswith("part of"):
                # A sub-folder of another row's library: its files stay that row's.
                dono = CRASE.findall(inclui_cel)
                self.partes[pasta] = dono[0].strip("/") if dono else ""
                continue
            tem_ui = "(+" in pasta_cel
            todos = "every" in inclui_cel
            base_txt, _, extra_txt = inclui_cel.partition("(+")
            base = [n.strip("/") for n in CRASE.findall(base_txt)]
            if "their" in extra_txt:
                extra = "their"
            else:
                extra = [n.strip("/") for n in CRASE.findall(extra_txt)]
            self.linhas[pasta] = (tem_ui, base, extra, todos)
            self.textos[pasta] = inclui_cel.replace("`", "")
        if not self.linhas:
            raise ValueError("the Map table has no rows")
        # A name that stands for no row would silently allow nothing, or the wrong thing.
        for pasta, (_, base, extra, _) in self.linhas.items():
            for nome in base + ([] if extra == "their" else extra):
                if not self.expande(nome):
                    raise ValueError(f"the Map row {pasta}/ names {nome}, which is no folder of the Map")
        for pasta, dono in self.partes.items():
            if not pasta.startswith(dono + "/") or self.unidade(pasta + "/_")[0] != dono:
                raise ValueError(f"the Map row {pasta}/ says it is part of {dono or 'nothing'}/, which its files are not")

    # A file's unit: its row (or row + "/ui"), whether it is a test, whether it is in a ui folder.
    def unidade(self, caminho):
        linha = None
        for pasta in self.linhas:
            if caminho.startswith(pasta + "/") and (linha is None or len(pasta) > len(linha)):
                linha = pasta
        if linha is None:
            # A folder split into rows (shell/): its own files, as its tests, belong to all of them.
            topo = caminho.split("/")[0]
            if any(p.startswith(topo + "/") for p in self.linhas) and "/" in caminho:
                return topo, caminho[len(topo) + 1 :].startswith("tests/"), False
            return None, False, False
        resto = caminho[len(linha) + 1 :]
        tem_ui = self.linhas[linha][0]
        if tem_ui and resto.startswith("ui/"):
            return linha + "/ui", resto[3:].startswith("tests/"), True
        return linha, resto.startswith("tests/"), linha.rsplit("/", 1)[-1] == "ui"

    def _grupo(self, nome):
        return [p for p in self.linhas if p.startswith(nome + "/")]

    def expande(self, nome):
        """The units a name of the "may include" column stands for (a bare folder: its logic)."""
        if nome.endswith("/ui") and self.linhas.get(nome[:-3], (False,))[0]:
            return {nome}
        if nome.endswith("/*"):
            return set(self._grupo(nome[:-2]))
        if nome in self.linhas:
            return {nome}
        return {p for p in self._grupo(nome) if not p.endswith("/ui")}

    def ui_de(self, nome):
        if nome in self.linhas and self.linhas[nome][0]:
            return {nome + "/ui"}
        return {nome + "/ui"} if nome + "/ui" in self.linhas else set()

    def livre(self, unidade):
        linha = unidade[:-3] if unidade.endswith("/ui") and unidade[:-3] in self.linhas else unidade
        return linha in self.linhas and self.linhas[linha][3]

    def permitidas(self, unidade):
        """The units a non-test file of this unit may include."""
        if unidade in self._permitidas:
            return self._permitidas[unidade]
        if unidade in self.linhas:
            _, base, _, _ = self.linhas[unidade]
            r = {unidade}
            for n in base:
                r |= self.expande(n)
        elif unidade.endswith("/ui") and unidade[:-3] in self.linhas:
            logica = unidade[:-3]
            _, base, extra, _ = self.linhas[logica]
            r = self.permitidas(logica) | {unidade}
            for n in base if extra == "their" else extra:
                r |= self.ui_de(n) if extra == "their" else self.expande(n)
        else:
            r = {unidade}
            for p in self.expande(unidade):
                r |= self.permitidas(p)
        self._permitidas[unidade] = r
        return r

    def descreve(self, unidade):
        linha = unidade[:-3] if unidade.endswith("/ui") and unidade[:-3] in self.linhas else unidade
        if linha in self.textos:
            return self.textos[linha]
        return "what its rows " + ", ".join(sorted(self.expande(linha))) + " may include"


# ---- sources ----------------------------------------------------------------------------------


def arquivos_do_projeto(raiz):
    try:
        topo = subprocess.run(["git", "-C", raiz, "rev-parse", "--show-toplevel"], capture_output=True,
                              text=True, check=True).stdout.strip()
        if os.path.realpath(topo) == os.path.realpath(raiz):
            saida = subprocess.run(["git", "-C", raiz, "ls-files", "*.cpp", "*.h"], capture_output=True,
                                   text=True, check=True).stdout
            return sorted(saida.split())
    except (OSError, subprocess.CalledProcessError):
        pass
    achados = []
    for pasta, subpastas, nomes in os.walk(raiz):
        subpastas[:] = [s for s in subpastas if not s.startswith(".") and not s.startswith("build")]
        for n in nomes:
            if n.endswith((".cpp", ".h")):
                achados.append(os.path.relpath(os.path.join(pasta, n), raiz).replace(os.sep, "/"))
    return sorted(achados)


def linha_de(texto, posicao):
    return texto.count("\n", 0, posicao) + 1


def cabecalhos_widgets(pasta=PASTA_QT_WIDGETS, pasta_gui=PASTA_QT_GUI):
    if os.path.isdir(pasta):
        gui = set(os.listdir(pasta_gui)) if os.path.isdir(pasta_gui) else set()
        # The lower-case headers QtGui also has are forwarders to it (qaction.h and the like).
        nomes = {n for n in os.listdir(pasta) if n.startswith("Q") or n not in gui}
    else:
        nomes = set(WIDGETS_FIXOS) | {n.lower() + ".h" for n in WIDGETS_FIXOS} | {"QtWidgets"}
    return nomes | set(WIDGETS_OUTROS_MODULOS)


def e_widget(cabecalho, widgets):
    modulo, _, classe = cabecalho.rpartition("/")
    if modulo == "QtWidgets":
        return True
    return (classe if modulo.startswith("Qt") else cabecalho) in widgets


def resolve(arquivo, incluido, conhecidos):
    """Where a quoted include lands: beside the file first, as the compiler looks, else from the root."""
    vizinho = os.path.normpath(os.path.join(os.path.dirname(arquivo), incluido)).replace(os.sep, "/")
    if vizinho in conhecidos or "/" not in incluido:
        return vizinho
    return incluido


# String literals of a C++ source with their offsets; adjacent ones are joined as the compiler does.
def literais(texto):
    grupos, atual = [], None
    i, n = 0, len(texto)
    while i < n:
        c = texto[i]
        if c == "/" and texto.startswith("//", i):
            i = texto.find("\n", i)
            i = n if i < 0 else i
            continue
        if c == "/" and texto.startswith("/*", i):
            fim = texto.find("*/", i + 2)
            i = n if fim < 0 else fim + 2
            continue
        if c == "'":
            j = i - 1
            while j >= 0 and (texto[j].isalnum() or texto[j] == "_"):
                j -= 1
            if j + 1 < i and texto[j + 1].isdigit():
                i += 1  # a digit separator
                continue
            i += 1
            while i < n and texto[i] != "'":
                i += 2 if texto[i] == "\\" else 1
            i += 1
            atual = None
            continue
        if c == '"':
            cru = i > 0 and texto[i - 1] == "R"
            if cru:
                abre = texto.find("(", i)
                delim = texto[i + 1 : abre]
                fim = texto.find(")" + delim + '"', abre)
                fim = n if fim < 0 else fim
                pedaco, inicio, i = texto[abre + 1 : fim], abre + 1, fim + len(delim) + 2
            else:
                j = i + 1
                while j < n and texto[j] != '"' and texto[j] != "\n":
                    j += 2 if texto[j] == "\\" else 1
                pedaco, inicio, i = texto[i + 1 : j], i + 1, j + 1
            if atual is None:
                atual = [[], []]
                grupos.append(atual)
            atual[0].append(pedaco)
            atual[1].append(inicio)
            continue
        if not c.isspace() and not (c in "uUL8R" and i + 1 < n and texto[i + 1] in "\"8R"):
            atual = None
        i += 1
    for pedacos, inicios in grupos:
        yield pedacos, inicios


IDENT = r"[A-Za-z_][A-Za-z0-9_$]*"
# A table after FROM / JOIN / INTO / UPDATE / TABLE, the rest of a FROM list, or a qualified column.
TABELA_APOS_PALAVRA = re.compile(r"\b(?:FROM|JOIN|INTO|UPDATE|TABLE)\s+(" + IDENT + ")", re.I)
ITEM_LISTA = re.compile(r"\s*,\s*(" + IDENT + r")(?:\s+(?:AS\s+)?(?!(?:WHERE|ON|JOIN|LEFT|RIGHT|INNER|"
                        r"FULL|ORDER|GROUP|UNION|HAVING|PLAN|ROWS)\b)" + IDENT + r")?", re.I)
ALIAS = re.compile(r"\s+(?:AS\s+)?(?!(?:WHERE|ON|JOIN|LEFT|RIGHT|INNER|FULL|ORDER|GROUP|UNION|HAVING|"
                   r"PLAN|ROWS|SET|VALUES)\b)" + IDENT, re.I)
# Qualified columns count only in SQL-looking text ("as" is Portuguese too, so not a sign).
PALAVRA_SQL = re.compile(r"\b(?:SELECT|FROM|JOIN|WHERE|ORDER\s+BY|GROUP\s+BY|SET|VALUES|INSERT|UPDATE|DELETE|"
                         r"AND|OR|ON|CASE|WHEN)\b", re.I)
SO_COLUNAS = re.compile(r"[\sA-Za-z0-9_$.,]*")
VALOR_SQL = re.compile(r"'(?:[^']|'')*'")


def tabelas_citadas(sql):
    """(position, table) of each table the SQL text names, upper-cased; quoted SQL values are data."""
    sql = re.sub(r"\\[ntr]", "  ", sql)  # escapes as written, same length
    sql = VALOR_SQL.sub(lambda m: " " * len(m.group(0)), sql)
    achadas = []
    for m in TABELA_APOS_PALAVRA.finditer(sql):
        achadas.append((m.start(1), m.group(1).upper()))
        if m.group(0)[:4].upper() != "FROM":
            continue
        pos = m.end()
        a = ALIAS.match(sql, pos)
        if a:
            pos = a.end()
        while True:
            item = ITEM_LISTA.match(sql, pos)
            if not item:
                break
            achadas.append((item.start(1), item.group(1).upper()))
            pos = item.end()
    # A qualified column counts in SQL text or in a bare column list ("CLIENTE.NOME, CLIENTE.CEP").
    if PALAVRA_SQL.search(sql) or SO_COLUNAS.fullmatch(sql):
        for m in re.finditer(r"\b(" + IDENT + r")\.(?=[A-Za-z_%])", sql):
            achadas.append((m.start(1), m.group(1).upper()))
    return achadas


def dono_de(dono, unidade):
    """Whether a file of this unit is the table's owner: its top folder or Map row, with what lies below."""
    return unidade == dono or unidade.startswith(dono + "/")


# ---- the checks -------------------------------------------------------------------------------


FUNCAO = re.compile(r"\bstd::function\s*<")
TEXTO = re.compile(r"\bQString(?:View)?\b")
ALIAS_ANTES = re.compile(r"\busing\s+(" + IDENT + r")\s*=\s*$")
NOME_DEPOIS = re.compile(r"[\s&*]*(?:const\b[\s&*]*)?(" + IDENT + ")")
# A string literal is read whole, so that "//" or "/*" inside one starts no comment.
COMENTARIO_OU_TEXTO = re.compile(r'"(?:\\.|[^"\\\n])*"|//[^\n]*|/\*.*?\*/', re.S)


def sem_comentarios(texto):
    """The text with its comments and the insides of its string literals blanked, offsets and lines kept."""
    def branco(m):
        trecho = m.group(0)
        if trecho.startswith('"'):
            return '"' + " " * (len(trecho) - 2) + '"'
        return re.sub(r"[^\n]", " ", trecho)
    return COMENTARIO_OU_TEXTO.sub(branco, texto)


def fecha_angulo(texto, i):
    """The position of the ">" that closes the "<" just before i; -1 when none."""
    profundidade = 1
    for j in range(i, len(texto)):
        if texto[j] == "<":
            profundidade += 1
        elif texto[j] == ">":
            profundidade -= 1
            if profundidade == 0:
                return j
    return -1


def perguntas_citadas(texto):
    """(offset, name, type) of each question callback of a header's text (see the docstring above)."""
    limpo = sem_comentarios(texto)
    for m in FUNCAO.finditer(limpo):
        fim = fecha_angulo(limpo, m.end())
        if fim < 0:
            continue
        assinatura = limpo[m.end():fim]
        abre = assinatura.find("(")
        if abre < 0:
            continue
        resultado = assinatura[:abre].strip()
        parametros = assinatura[abre + 1 : assinatura.rfind(")")]
        if resultado != "bool" and not resultado.startswith("std::optional"):
            continue
        if not TEXTO.search(parametros):
            continue
        alias = ALIAS_ANTES.search(limpo[max(0, m.start() - 120) : m.start()])
        if alias:
            nome = alias.group(1)
        else:
            depois = NOME_DEPOIS.match(limpo, fim + 1)
            nome = depois.group(1) if depois else "?"
        yield m.start(), nome, " ".join(f"std::function<{assinatura}>".split())


class Verificacao:
    def __init__(self, raiz, pasta_widgets=PASTA_QT_WIDGETS, permitidos=None, tabelas_permitidas=None,
                 perguntas_permitidas=None):
        self.permitidos = PERMITIDOS if permitidos is None else permitidos
        self.tabelas_permitidas = TABELAS_PERMITIDAS if tabelas_permitidas is None else tabelas_permitidas
        self.perguntas_permitidas = PERGUNTAS_PERMITIDAS if perguntas_permitidas is None else perguntas_permitidas
        self.perguntas_usadas, self.sobras_perguntas = set(), []
        self.callbacks_pergunta = 0
        with open(os.path.join(raiz, "CONTRIBUTING.md"), encoding="utf-8") as f:
            self.mapa = Mapa(f.read())
        self.raiz = raiz
        self.arquivos = arquivos_do_projeto(raiz)
        self.conhecidos = set(self.arquivos)
        self.widgets = cabecalhos_widgets(pasta_widgets)
        self.violacoes, self.resumo = [], []
        self.permitidos_usados = set()
        self.sobras = []  # allowed includes no longer there
        self.leitores_globais, self.usos_globais = set(), 0
        self.por_tabela, self.permitidas = Counter(), Counter()
        self.tabelas_usadas = set()
        self.sobras_tabelas = []  # allowed (file, table) pairs no longer there
        self.arquivos_por_tabela = defaultdict(set)
        self.por_pasta = defaultdict(Counter)
        self.inclusoes = defaultdict(list)  # (folder, folder) -> [(file, line)] of the logic's includes
        self.ciclos_permitidos = CICLOS_PERMITIDOS
        self.sobras_ciclos = []  # allowed cycles no longer there

    def acusa(self, arquivo, linha, regra, achado):
        self.violacoes.append(Violacao(arquivo, linha, regra, achado))

    def roda(self, globais=False, tabelas=False, perguntas=False):
        for arquivo in self.arquivos:
            with open(os.path.join(self.raiz, arquivo), encoding="utf-8", errors="replace") as f:
                texto = f.read()
            unidade, teste, em_ui = self.mapa.unidade(arquivo)
            for m in INCLUDE.finditer(texto):
                linha = linha_de(texto, m.start())
                incluido = m.group(2).strip()
                if e_widget(incluido, self.widgets):
                    self.widget(arquivo, linha, incluido, em_ui)
                elif m.group(1) == '"':
                    alvo = resolve(arquivo, incluido, self.conhecidos)
                    self.inclusao(arquivo, linha, incluido, alvo, unidade, teste)
                    self.passo(arquivo, linha, alvo, unidade, teste)
                    if globais and alvo == GLOBAIS:
                        self.globais(arquivo, linha, texto, unidade, teste, em_ui)
            if tabelas:
                self.tabelas(arquivo, texto, unidade, teste)
            if perguntas and arquivo.endswith(".h"):
                self.perguntas(arquivo, texto, unidade, teste, em_ui)
        self.sobras = sorted(set(self.permitidos) - self.permitidos_usados)
        self.ciclos()
        if perguntas:
            self.sobras_perguntas = sorted(set(self.perguntas_permitidas) - self.perguntas_usadas)
            self.resumo.append(f"perguntas: {self.callbacks_pergunta} question callbacks in logic headers "
                               f"({len(self.perguntas_usadas)} allowed)")
        if globais:
            self.resumo.append(f"globais: {len(self.leitores_globais)} logic files include {GLOBAIS} "
                               f"({self.usos_globais} uses of globais())")
        if tabelas:
            self.sobras_tabelas = sorted(set(self.tabelas_permitidas) - self.tabelas_usadas)
            for t, dono in DONOS_TABELAS.items():
                self.resumo.append(f"tabelas: {t}: {self.por_tabela[t]} statements in "
                                   f"{len(self.arquivos_por_tabela[t])} files outside {dono}/ "
                                   f"({self.permitidas[t]} more allowed)")
            for pasta in sorted(self.por_pasta):
                contas = "  ".join(f"{t} {self.por_pasta[pasta][t]}" for t in DONOS_TABELAS)
                self.resumo.append(f"tabelas: {pasta:24} {contas}")
        return self.violacoes, self.resumo

    def passo(self, arquivo, linha, alvo, unidade, teste):
        if unidade is None or teste:
            return
        alvo_unidade, alvo_teste, _ = self.mapa.unidade(alvo)
        if alvo_unidade is None or alvo_teste or alvo_unidade == unidade:
            return
        self.inclusoes[(unidade, alvo_unidade)].append((arquivo, linha))

    def ciclos(self):
        # The Map rows first, then the top folders they sit in (shell/db and shell/nucleo are shell).
        por_linha = dict(self.inclusoes)
        por_topo = defaultdict(list)
        for (de, para), onde in por_linha.items():
            if de.split("/")[0] != para.split("/")[0]:
                por_topo[(de.split("/")[0], para.split("/")[0])].extend(onde)
        usados, vistos = set(), set()
        for inclusoes in (por_linha, por_topo):
            grafo = defaultdict(set)
            for de, para in inclusoes:
                grafo[de].add(para)
            for pastas in ciclos_do_grafo(grafo):
                chave = tuple(sorted(pastas))
                if chave in vistos:
                    continue
                vistos.add(chave)
                if chave in self.ciclos_permitidos:
                    usados.add(chave)
                    continue
                passos = []
                for de, para in zip(pastas, pastas[1:] + pastas[:1]):
                    arquivo, linha = min(inclusoes[(de, para)])
                    passos.append((de, para, arquivo, linha))
                self.violacoes.append(Ciclo(pastas, passos))
        self.sobras_ciclos = sorted(set(self.ciclos_permitidos) - usados)

    def widget(self, arquivo, linha, incluido, em_ui):
        if not em_ui and not any(arquivo.startswith(p + "/") for p in WIDGETS_FORA_DE_UI):
            self.acusa(arquivo, linha, "widget outside ui/", f"<{incluido}>")

    def inclusao(self, arquivo, linha, incluido, alvo, unidade, teste):
        mapa = self.mapa
        if unidade is None:
            self.acusa(arquivo, linha, "folder not in the Map", f'"{incluido}"')
            return
        if mapa.livre(unidade):
            return
        alvo_unidade, alvo_teste, _ = mapa.unidade(alvo)
        # Tests also reach the test code of what they may include (shared fixtures, FormTeste.h).
        if alvo_unidade in mapa.permitidas(unidade) and (teste or not alvo_teste):
            return
        if teste and alvo_unidade in mapa.expande("tests/support") | mapa.expande("dbupdate"):
            return
        if (arquivo, alvo) in self.permitidos:
            self.permitidos_usados.add((arquivo, alvo))
            return
        if alvo_unidade is None:
            achado = f'"{incluido}" is in no folder of the Map'
        elif alvo_teste and not teste:
            achado = f'"{incluido}" is test code'
        else:
            quem = unidade + (" tests" if teste else "")
            achado = f'"{incluido}" ({quem}: {mapa.descreve(unidade)})'
        self.acusa(arquivo, linha, "include not in the Map", achado)

    def globais(self, arquivo, linha, texto, unidade, teste, em_ui):
        # Logic only: forms, tests, the test support and the free rows (app, bench) may read them.
        if unidade is None or em_ui or teste or self.mapa.livre(unidade) or unidade.startswith("tests/"):
            return
        if unidade == self.mapa.unidade(GLOBAIS)[0]:
            return
        self.leitores_globais.add(arquivo)
        self.usos_globais += len(re.findall(r"\bglobais\(\)", texto))
        self.acusa(arquivo, linha, "globals read by logic", f'"{GLOBAIS}"')

    def perguntas(self, arquivo, texto, unidade, teste, em_ui):
        # Forms ask; tests, the test support and the free rows (app, bench) may hold what asks.
        if unidade is None or em_ui or teste or self.mapa.livre(unidade) or unidade.startswith("tests/"):
            return
        for pos, nome, tipo in perguntas_citadas(texto):
            self.callbacks_pergunta += 1
            if (arquivo, nome) in self.perguntas_permitidas:
                self.perguntas_usadas.add((arquivo, nome))
                continue
            self.acusa(arquivo, linha_de(texto, pos), "question callback in logic", f"{nome}: {tipo}")

    def tabelas(self, arquivo, texto, unidade, teste):
        # Tests and the test support write the rows they need wherever they are.
        if unidade is None or teste or unidade.startswith("tests/"):
            return
        if unidade.split("/")[0] in FORA_DA_MEDICAO_TABELAS:
            return
        pasta = unidade
        for pedacos, inicios in literais(texto):
            sql = "".join(pedacos)
            vistas = set()
            for pos, tabela in tabelas_citadas(sql):
                dono = DONOS_TABELAS.get(tabela)
                if dono is None or dono_de(dono, unidade) or tabela in vistas:
                    continue
                vistas.add(tabela)
                if (arquivo, tabela) in self.tabelas_permitidas:
                    self.tabelas_usadas.add((arquivo, tabela))
                    self.permitidas[tabela] += 1
                    continue
                # Back from the joined text to the literal it came from.
                k, resto = 0, pos
                while resto >= len(pedacos[k]) and k + 1 < len(pedacos):
                    resto -= len(pedacos[k])
                    k += 1
                trecho = pedacos[k][max(0, resto - 12) : resto + len(tabela)].strip()
                self.acusa(arquivo, linha_de(texto, inicios[k] + resto), f"SQL on {tabela} outside {dono}/",
                           f'"...{trecho}..."')
                self.por_tabela[tabela] += 1
                self.arquivos_por_tabela[tabela].add(arquivo)
                self.por_pasta[pasta][tabela] += 1


def verifica(raiz, globais=False, tabelas=False, perguntas=False, pasta_widgets=PASTA_QT_WIDGETS, permitidos=None,
             tabelas_permitidas=None, perguntas_permitidas=None, ciclos_permitidos=None):
    verificacao = Verificacao(raiz, pasta_widgets, permitidos, tabelas_permitidas, perguntas_permitidas)
    if ciclos_permitidos is not None:
        verificacao.ciclos_permitidos = ciclos_permitidos
    return verificacao.roda(globais, tabelas, perguntas)


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--raiz", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                   help="the project folder (default: the one above .ci)")
    # Logic takes the session value; only ui/, app, bench and tests read the globals.
    p.add_argument("--globais", action="store_true", help="also refuse logic files that include " + GLOBAIS)
    # Each area's tables are read and written by that area only.
    p.add_argument("--tabelas", action="store_true",
                   help="also refuse SQL on an area's tables (DONOS_TABELAS) outside the owning area")
    # Logic never asks midway: it refuses with the question and runs again with the answer.
    p.add_argument("--perguntas", action="store_true",
                   help="also refuse question callbacks in logic headers (PERGUNTAS_PERMITIDAS aside)")
    args = p.parse_args(argv)
    try:
        verificacao = Verificacao(args.raiz)
        violacoes, resumo = verificacao.roda(args.globais, args.tabelas, args.perguntas)
    except ValueError as e:
        print(f"camadas: {e}", file=sys.stderr)
        return 2
    for arquivo, incluido in verificacao.sobras:
        print(f"camadas: {arquivo} no longer includes {incluido}: drop it from PERMITIDOS", file=sys.stderr)
    for pastas in verificacao.sobras_ciclos:
        print(f"camadas: {' and '.join(pastas)} no longer form a cycle: drop it from CICLOS_PERMITIDOS", file=sys.stderr)
    for arquivo, tabela in verificacao.sobras_tabelas:
        print(f"camadas: {arquivo} no longer names {tabela}: drop it from TABELAS_PERMITIDAS", file=sys.stderr)
    for arquivo, nome in verificacao.sobras_perguntas:
        print(f"camadas: {arquivo} no longer declares {nome}: drop it from PERGUNTAS_PERMITIDAS", file=sys.stderr)
    for v in violacoes:
        print(v)
    for r in resumo:
        print(r)
    return 1 if violacoes else 0


if __name__ == "__main__":
    sys.exit(main())
