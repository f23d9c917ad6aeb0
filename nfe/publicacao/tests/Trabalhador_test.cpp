// Plain C++ only: also built with the thread sanitizer.
#include "nfe/publicacao/Trabalhador.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

template <class Condicao> bool espera(Condicao c, std::chrono::milliseconds limite = 20s)
{
    const auto fim = std::chrono::steady_clock::now() + limite;
    while (!c()) {
        if (std::chrono::steady_clock::now() > fim)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

TEST(Trabalhador, ConcurrentWakeUpsStartOneThreadAndNoneIsLost)
{
    std::atomic<int> pedidos{0}, vistos{0};
    nfe::Trabalhador t([&](const std::atomic<bool> &) { vistos.store(pedidos.load()); });
    std::vector<std::thread> chamadores;
    for (int i = 0; i < 8; ++i)
        chamadores.emplace_back([&] {
            for (int j = 0; j < 200; ++j) {
                pedidos.fetch_add(1);
                t.acorda();
            }
        });
    for (std::thread &c : chamadores)
        c.join();
    EXPECT_EQ(t.threadsIniciadas(), 1);
    // The last wake-up came after the last request: some pass saw them all.
    EXPECT_TRUE(espera([&] { return vistos.load() == 1600; }));
    EXPECT_LE(t.passesFeitos(), 1600);
}

TEST(Trabalhador, SleepsWhenNothingIsAskedAndStopsAPassInProgress)
{
    std::atomic<bool> emPasse{false};
    nfe::Trabalhador t([&](const std::atomic<bool> &parar) {
        emPasse.store(true);
        while (!parar.load())
            std::this_thread::sleep_for(1ms);
    });
    EXPECT_EQ(t.threadsIniciadas(), 0);
    t.acorda();
    ASSERT_TRUE(espera([&] { return emPasse.load(); }));
    const auto inicio = std::chrono::steady_clock::now();
    t.para();
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, 1s);
    EXPECT_TRUE(t.parado());
    t.acorda();
    EXPECT_EQ(t.threadsIniciadas(), 1);
}

TEST(Trabalhador, AFailingPassLeavesTheThreadForTheNextWakeUp)
{
    std::atomic<int> passes{0};
    nfe::Trabalhador t([&](const std::atomic<bool> &) {
        if (passes.fetch_add(1) == 0)
            throw std::runtime_error("falha");
    });
    t.acorda();
    ASSERT_TRUE(espera([&] { return t.passesFeitos() == 1; }));
    t.acorda();
    EXPECT_TRUE(espera([&] { return t.passesFeitos() == 2; }));
}

} // namespace
