// Opens the prescription entry screen for a fixture order in a real window (the order screen that
// opens it comes later): a new database, one client, seller, doctor and an order of two lenses with one
// prescription stored and paid in cash. "medicos" opens the doctors' search instead, "cliente" the client's
// prescriptions; "pdf DIR" writes the two graphic reports of the order into DIR.
#include "prescriptions/ImpressaoReceitas.h"
#include "prescriptions/tests/support/PedidoLentes.h"
#include "prescriptions/ui/PesquisaMedicos.h"
#include "prescriptions/ui/Receitas.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QDir>
#include <QPdfWriter>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    shell::MensageiroJanela caixas; // the messages in real boxes, as the program shows them
    shell::defineMensageiro(&caixas);
    const QStringList args = app.arguments();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    teste::PCadastrosPedidoLentes(*cx);
    for (const char *sql : {
             "INSERT INTO MEDICO (CODIGO, CRM, NOME, ENDERECO, CEP, BAIRRO, CODCIDADE, CODESTADO) VALUES "
             "('00000002', '456', 'DRA ANA MARIA DE OLIVEIRA CAMPOS SANTOS PEREIRA DA COSTA LIM', 'AV. "
             "BRASIL, 1500 - SALA 12', "
             "'01001000', "
             "'CENTRO', '00001', 'SP')",
             "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, DATAPEDIDO, "
             "FATURADO) VALUES ('01', '55', '00000123', '00000010', '0001', CURRENT_DATE, 'N')",
             "INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
             "QUANTIDADE, "
             "PRECOUNIT) VALUES ('01', '00000123', '55', '00000010', '000100', '0000', 2, 140)",
             "INSERT INTO ENCEFAT (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, VLRDINHEIRO, VLRTROCO, "
             "DT_MOVIMENTO) VALUES ('01', '00000123', '55', '00000010', 300, 20, CURRENT_DATE)",
         })
        cx->executar(QString::fromUtf8(sql));
    // A delivery date for the header to show.
    cx->executar(QStringLiteral("UPDATE PEDIDOC SET DATAENTREGA = CURRENT_DATE + 7"));
    receitas::TColReceitas lista;
    {
        auto r = std::make_shared<receitas::TReceita>();
        r->Codigo = QStringLiteral("-1");
        r->CodEmpresa = QStringLiteral("01");
        r->CodCliente = QStringLiteral("00000010");
        r->CodMedico = QStringLiteral("00000002");
        r->CodVendedor = QStringLiteral("0001");
        r->PAtribuiCodStatusReceita(QStringLiteral("01"));
        r->DataReceita = QDate::currentDate();
        r->Tratamento = QStringLiteral("ANTIRREFLEXO");
        r->Cor = QStringLiteral("INCOLOR");
        r->Observacao = QStringLiteral("ENTREGAR NA LOJA DO CENTRO");
        for (auto *g : {&r->Itens.LOD, &r->Itens.LOE}) {
            g->produto = teste::kLente;
            g->codProd = QStringLiteral("000100");
            g->codGrade = QStringLiteral("0000");
            g->esferico = Decimal(-1);
            g->eixo = Decimal(90);
        }
        lista.PAdiciona(r);
        db::Transacao t(*cx);
        receitas::PGravaReceitas(*cx, lista, QStringLiteral("00000123"), QStringLiteral("01"),
                                 QStringLiteral("55"));
        t.confirmar();
        lista.PCarregaReceitasPedido(*cx, QStringLiteral("00000123"), QStringLiteral("55"),
                                     QStringLiteral("01"));
    }
    if (args.value(1) == QLatin1String("medicos"))
        return receitas::TFormPesquisaMedicos::FPesquisaMedico(*cx).isEmpty() ? 1 : 0;
    if (args.value(1) == QLatin1String("cliente"))
        return receitas::TFormReceitas::FConsultaReceitasCliente(*cx, QStringLiteral("00000010")) ? 0 : 1;
    if (args.value(1) == QLatin1String("pdf")) {
        const QDir dir(args.value(2, QStringLiteral(".")));
        const auto impressas = receitas::FReceitasImpressas(*cx, lista.itens());
        {
            QPdfWriter w(dir.filePath(QStringLiteral("receitas.pdf")));
            receitas::PDesenhaReceitas(w, impressas);
        }
        QPdfWriter w(dir.filePath(QStringLiteral("pedidos.pdf")));
        receitas::PDesenhaPedidos(w, receitas::FCarregaPedidos(*cx, impressas, QStringLiteral("00000123"),
                                                               QStringLiteral("55"), QStringLiteral("01")));
        return 0;
    }
    receitas::ParametrosDigitacao p = teste::FDigitacaoPedidoLentes("4");
    p.movimento = QDate::currentDate();
    p.anoBase = shell::sessaoAtual().AnoBase;
    receitas::TFormReceitas::FDigitaReceitas(*cx, lista, p);
    return 0;
}
